#pragma once
/// Holds a running match to the rules of play, for the tests and for long runs of many matches.

#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "support/GameHarness.h"

namespace tormalo {

/// In one of the four periods of open play, where the sides take turns.
bool isPlaying(const MatchModel& match);

/// Notes each breach of the rules, on every report and on every frame that it is shown.
class RulesWatch {
public:
    /// No step of play takes this long: a walk back, a banner and the computer's pauses together take a few seconds.
    static constexpr double STALL_SECONDS = 30;

    explicit RulesWatch(GameHarness& game);

    /// At most one player holds the ball.
    void checkFrame();

    /// Someone acts now and then while the match is under way, as the computer and a player who keeps tapping do.
    void checkPlayGoesOn();

    const std::vector<std::string>& breaches() const { return breaches_; }

private:
    void breach(std::string what);

    GameHarness& game_;
    const MatchModel& match_;
    const RulesModel& rules_;
    Subscriptions subscriptions_;
    int actions_ = 0;
    int timeCount_ = 0;
    double lastAction_ = 0;
    std::optional<int> turnLostBy_; ///< The side whose attacker lost a clash, until the next action.
    std::vector<std::string> breaches_;
};

} // namespace tormalo
