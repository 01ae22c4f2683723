/*
 * Lays out the tournament menu around the bracket and turns its button presses into signals. The
 * mediator subscribes to the buttons and to tournament updates, then sets the button state once
 * itself, so the menu is right before a first update arrives. From then on an update passes
 * through showButtons, which derives the visible buttons from the tournament alone.
 */
#include "game/gui/menu/tournament/TournamentMenuView.h"

#include "game/gui/GuiKit.h"
#include "game/gui/menu/tournament/TournamentTableView.h"

namespace tormalo {

using namespace TournamentMenuConstants;

TournamentMenuView::TournamentMenuView() : BasicMenuView(true) {
    setHeadline(Loca::getString("TOURNAMENT_OVERVIEW_TITLE"));
    // A little under full size, so that the first round does not crowd the buttons.
    place<TournamentTableView>({.centerX = 0, .top = 78}).setScale(0.9);

    const auto addAction = [&](std::string_view button, std::string_view key, std::string_view skin, Anchor anchor) {
        // The anchor is a by-value copy: a call names its horizontal place and the shared bottom
        // margin is filled in here.
        anchor.bottom = 26;
        addButton(makeTextButton(button, Loca::getString(key), skin, 26), anchor).setWidth(300);
    };
    addAction(BUTTON_FORFEIT, "TOURNAMENT_OVERVIEW_QUIT", Skins::ORANGE, {.left = 50});
    addAction(BUTTON_NEXT_CLASH, "TOURNAMENT_OVERVIEW_NEXT", Skins::GREEN, {.right = 50});
    addAction(BUTTON_SHOW_RESULT, "BUTTON_SHOW_RESULT", Skins::GREEN, {.right = 50});
    addAction(BUTTON_END_TOURNAMENT, "BUTTON_END_TOURNAMENT", Skins::GREEN, {.centerX = 0});
}

void TournamentMenuMediator::initialize() {
    // The tournament is read when the button is pressed, not when this is subscribed, so the match
    // starts from the model's current state.
    subscriptions += view.onButton(BUTTON_NEXT_CLASH, [this] { startMatch.dispatch(model.tournamentVO.value()); });
    subscriptions += view.onButton(BUTTON_SHOW_RESULT, [this] { finishTournament.dispatch(); });
    subscriptions += view.onButton(BUTTON_FORFEIT, [this] { closeTournament(); });
    subscriptions += view.onButton(BUTTON_END_TOURNAMENT, [this] { closeTournament(); });
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { goHome(); });
    subscriptions += tournamentUpdated.connect([this](const TournamentVO& tournament) { showButtons(tournament); });
    showButtons(model.tournamentVO.value());
}

void TournamentMenuMediator::showButtons(const TournamentVO& tournament) {
    const bool isPlaying = tournament.getNextGameForPlayer() != nullptr;
    // With a next game for the player, the next clash is offered; without one in an unfinished
    // tournament, the result. These two share a place on the right, and isPlaying keeps them from
    // showing together.
    const bool isFinished = tournament.isFinished();
    view.setButtonVisible(BUTTON_NEXT_CLASH, isPlaying);
    view.setButtonVisible(BUTTON_SHOW_RESULT, !isPlaying && !isFinished);
    view.setButtonVisible(BUTTON_FORFEIT, !isFinished);
    view.setButtonVisible(BUTTON_END_TOURNAMENT, isFinished);
}

// Forfeiting and ending take this same path; the removal is dispatched before the home screen is
// requested.
void TournamentMenuMediator::closeTournament() {
    removeTournament.dispatch();
    goHome();
}

void TournamentMenuMediator::goHome() {
    showMenuScreen.dispatch({ScreenConstants::HOME});
}

} // namespace tormalo
