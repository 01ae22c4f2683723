#pragma once
/// The shoot-out's part of the match HUD: for each side its logo, the kicks of the present stage and its tally.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutSignals.h"

namespace tormalo {

/// Two rows, the home row above and a little to the right of the guests'. A row shows the first five kicks, or in
/// sudden death the present pair's; the row of the side that kicks next glows. The origin is the guest row's top left
/// corner, so the bar reaches one row above it.
class PenaltyShootOutBarView : public BaseUiView {
public:
    static constexpr std::string_view ICON_PENALTY_BALL = "icon_penalty_ball";
    static constexpr std::string_view ICON_PENALTY_BALL_MISS = "icon_penalty_ball_miss";
    static constexpr std::string_view ICON_PENALTY_BALL_EMPTY = "icon_penalty_ball_empty";
    static constexpr double HOME_TO_GUEST_OFFSET_X = 15;
    static constexpr double BG_HEIGHT = 58;

    PenaltyShootOutBarView();

    void setTeamIcons(const MatchVO& currentMatchVO);
    void setScore(const PenaltyScoreVO& penaltyScoreVO);
    void highlightTeam(bool homeTeam, bool guestTeam);

private:
    struct Row {
        Image* strip;
        TextField* tally;
        Sprite* balls;
        std::shared_ptr<Image> logo;
    };

    void setLogo(Row& row, Point origin, const std::string& logo);
    static void setBalls(Row& row, const PenaltyScoreVO::Results& results, int slots, bool hidden);

    Row home_{};
    Row guest_{};
};

/// Shows the bar exactly while the match is in its shoot-out.
struct PenaltyShootOutBarMediator {
    PenaltyShootOutBarView& view;
    const MatchModel& match;
    PenaltyScoreChangedSignal& penaltyScoreChanged;
    ActiveTeamPenaltyShootOutChangedSignal& activeTeamPenaltyShootOutChanged;
    MatchStateChangedSignal& matchStateChanged;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
