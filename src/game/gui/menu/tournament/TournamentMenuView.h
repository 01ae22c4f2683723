/*
 * Splits the menu into a view that does the layout and a mediator that holds the model and the
 * signals. The screen type places one cached view into a newly built screen, so buttons and
 * bracket are reused between showings.
 */
#pragma once
/// The overview of the running tournament: its bracket, and what can be done next.

#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

namespace TournamentMenuConstants {
// The view adds its buttons under these names and the mediator subscribes by them, so both sides
// must use the same constant.
inline constexpr std::string_view BUTTON_NEXT_CLASH = "BUTTON_NEXT_CLASH";
inline constexpr std::string_view BUTTON_SHOW_RESULT = "BUTTON_SHOW_RESULT";
inline constexpr std::string_view BUTTON_END_TOURNAMENT = "BUTTON_END_TOURNAMENT";
inline constexpr std::string_view BUTTON_FORFEIT = "BUTTON_FORFEIT";
} // namespace TournamentMenuConstants

class TournamentMenuView : public BasicMenuView {
public:
    TournamentMenuView();
};

using TournamentScreen = CachedMenuScreen<TournamentMenuView>;

struct TournamentMenuMediator {
    TournamentMenuView& view;
    const TournamentModel& model;
    TournamentUpdatedSignal& tournamentUpdated;
    StartTournamentMatchSignal& startMatch;
    FinishTournamentSignal& finishTournament;
    RemoveActiveTournamentSignal& removeTournament;
    ShowMenuScreenSignal& showMenuScreen;
    // The callbacks capture the mediator's address, so it must not be moved or copied elsewhere
    // once initialize has run.
    Subscriptions subscriptions{};

    void initialize();
    void showButtons(const TournamentVO& tournament);
    void closeTournament();
    void goHome();
};

} // namespace tormalo
