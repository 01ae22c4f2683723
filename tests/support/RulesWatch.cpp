/*
 * Listens to a running match and collects a text for each rule it sees broken. Handlers connected
 * in the constructor check player actions, the clock, actions per turn and changes of match state
 * as they are reported, and share the counters. The two check methods depend on the caller to poll
 * them. Findings from both ways go through breach.
 */
#include "support/RulesWatch.h"

#include "game/engine/BoardNodes.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/match/MatchSignals.h"

namespace tormalo {
namespace {

using enum MatchStateEnum;

bool isActionStart(PlayerActionEnum action) {
    return action == PlayerActionEnum::MOVE || action == PlayerActionEnum::ATTACK_MOVE ||
           action == PlayerActionEnum::SHOOT;
}

} // namespace

bool isPlaying(const MatchModel& match) {
    return match.isInState(REGULAR_FIRST) || match.isInState(REGULAR_SECOND) || match.isInState(EXTRA_FIRST) ||
           match.isInState(EXTRA_SECOND);
}

RulesWatch::RulesWatch(GameHarness& game)
    : game_(game), match_(game.get<MatchModel>()), rules_(game.get<RulesModel>()) {
    subscriptions_ += game.get<PlayerActionSignal>().connect([this](const PlayerActionVO& report) {
        const int team = report.playerNode->team.id;
        // An attacker who loses his clash steps back, and his side loses the rest of its turn.
        if (report.action == PlayerActionEnum::MOVE_BACKSTEP && match_.isActiveTeam(team))
            turnLostBy_ = team;
        // A backstep ends here: it starts no action, but it first had to mark the lost turn above.
        if (!isActionStart(report.action))
            return;
        lastAction_ = game_.device().time;
        ++actions_;
        if (!match_.isActiveTeam(team))
            breach("a player of the side that is not active acted");
        // Any started action clears the mark, so a start by the other side passes without this
        // breach.
        if (std::exchange(turnLostBy_, std::nullopt) == team)
            breach("the side whose attacker lost a clash acted again in its turn");
        // The clock must have counted this action already: at the third start it has to read 3.
        if (rules_.timeCountMode == TimeCountEnum::ACTIONS && match_.timeCount() != actions_)
            breach(fmt::format("the clock stands at {} after {} actions", match_.timeCount(), actions_));
    });
    subscriptions_ += game.get<TimeCountChangedSignal>().connect([this](int units) {
        if (units == 0)
            actions_ = 0;
        else if (units != std::exchange(timeCount_, units) + 1)
            breach(fmt::format("the clock jumped to {}", units));
        // Needed for zero, where the exchange above is not reached: after 12 and then 0, the next
        // value must be 1.
        timeCount_ = units;
    });
    subscriptions_ += game.get<ActionsInTurnChangedSignal>().connect([this](const ActionsInTurnChangedVO& turn) {
        if (turn.actions > rules_.actionsPerTurn)
            breach(fmt::format("{} actions in one turn", turn.actions));
    });
    // Time spent between periods must not count as a stall, so the wait starts afresh.
    subscriptions_ += game.get<MatchStateChangedSignal>().connect([this] {
        lastAction_ = game_.device().time;
        turnLostBy_.reset();
    });
}

void RulesWatch::checkFrame() {
    if (game_.get<Engine>().nodes<HasBallNode>().size() > 1)
        breach("two players hold the ball");
}

void RulesWatch::checkPlayGoesOn() {
    if (isPlaying(match_) && game_.device().time - lastAction_ > STALL_SECONDS)
        breach(fmt::format("play stalled in {} at {}", nameOf(*match_.currentMatchVO.matchState), match_.timeCount()));
}

// Moving lastAction_ spaces out the stall reports: after one at 31 s the next can come only past
// 61 s. Breaches after the fifth are dropped, but still move it.
void RulesWatch::breach(std::string what) {
    if (breaches_.size() < 5)
        breaches_.push_back(fmt::format("{:.2f} s: {}", game_.device().time, what));
    lastAction_ = game_.device().time;
}

} // namespace tormalo
