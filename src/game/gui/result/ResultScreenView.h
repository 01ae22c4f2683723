#pragma once
/// The screen after the final whistle: both teams, the score growing into view, and the way on.

#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gui/menu/teamSelection/TeamSelectionContainerView.h"
#include "game/gui/screennavigator/BasicScreen.h"

namespace tormalo {

namespace ResultScreenConstants {
inline constexpr std::string_view NEXT = "NEXT";
} // namespace ResultScreenConstants

/// It looks the same in every game mode; where "NEXT" leads is the end of the match's business.
class ResultScreenView : public BasicScreen {
public:
    ResultScreenView();

    TeamSelectionContainerView& teamSelectionLeft;
    TeamSelectionContainerView& teamSelectionRight;

    /// The score has grown in and "NEXT" is there.
    Signal<> onResultTweenComplete;

    /// "NEXT" comes when the score has grown in.
    void showResult(std::string_view resultString);

protected:
    void disposeView() override;
};

/// Both figures wear their guest jerseys, as teams do outside a match. The winner cheers once the score is in.
struct ResultScreenMediator {
    ResultScreenView& view;
    const MatchModel& match;
    const FootballTeamModel& teams;
    const TeamFigureFactory& figures;
    EndMatchSignal& endMatch;
    Subscriptions subscriptions{};

    void initialize();
    void animateFigures();
};

} // namespace tormalo
