/*
 * Shows the pause menu over a shade and asks for confirmation before a match is aborted. The
 * buttons do not close anything themselves: Resume dispatches resumeGame, Exit opens a question
 * whose Yes dispatches endMatch, and the mediator's handlers for those two signals call close().
 * While the question is up the menu is hidden, and it returns when the question leaves the stage.
 */
#include "game/gui/menu/pause/PauseMenuView.h"

#include "base/sound/Sounds.h"
#include "framework/display/Stage.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"
#include "game/gui/menu/popup/MessagePopups.h"

namespace tormalo {
namespace {

using namespace PauseMenuConstants;

/// Dark enough that the frozen figures do not show through between the logo and the buttons as if still in play.
constexpr double SHADE_ALPHA = 0.72;

std::string_view abortTitleKey(GameModeEnum mode) {
    return mode == GameModeEnum::TOURNAMENT ? "ABORT_TOURNAMENT_MATCH_TITLE" : "ABORT_MATCH_TITLE";
}

// History mode has a text of its own but shares the general title, as abortTitleKey() singles out
// only tournaments.
std::string_view abortTextKey(GameModeEnum mode) {
    switch (mode) {
    case GameModeEnum::TOURNAMENT: return "ABORT_TOURNAMENT_MATCH_TEXT";
    case GameModeEnum::HISTORY_MODE: return "ABORT_HISTORY_MATCH_TEXT";
    default: return "ABORT_MATCH_TEXT";
    }
}

} // namespace

// The shade goes in first so that the menu lies above it. PauseMenuMediator::close() relies on
// this screen being the menu's direct parent.
PauseMenuScreenView::PauseMenuScreenView() {
    fillScreen();
    place(makeShade({}, SHADE_ALPHA), FILLING);
    place<PauseMenuView>(CENTERED);
}

PauseMenuView::PauseMenuView() {
    Box& column = add<Box>(BoxLayout::column(40));
    column.add(makeImage("tormalo_logo"));
    Box& buttons = column.add<Box>(BoxLayout::column(30));
    addButton(buttons.add(makeTextButton(BUTTON_RESUME, Loca::getString("PAUSE_MENU_RESUME"), Skins::ORANGE, 30)))
        .isWayBack = true;
    addButton(buttons.add(makeTextButton(BUTTON_EXIT, Loca::getString("PAUSE_MENU_EXIT"), Skins::ORANGE, 30)));
}

void PauseMenuView::onAddedToStage() {
    GuiAnimationHelper::openMenuAnimation(*this);
}

void PauseMenuMediator::initialize() {
    subscriptions += view.onButton(BUTTON_RESUME, [this] { resumeGame.dispatch(); });
    subscriptions += view.onButton(BUTTON_EXIT, [this] { askToExit(); });
    subscriptions += resumeGame.connect([this] {
        close();
        Sounds::music().stop(SoundNames::MUSIC_MENU);
    });
    // By now the music is that of the screen which follows the match.
    subscriptions += endMatch.connect([this] { close(); });
    Sounds::music().playLoop(SoundNames::MUSIC_MENU, SoundVolumes::MUSIC_MENU);
}

void PauseMenuMediator::askToExit() {
    const GameModeEnum mode = match.currentMatchVO.gameMode;
    // The popup holds this callback, which uses the mediator through this; guard() therefore ties
    // it to the mediator's subscriptions.
    const auto abort = [this] { endMatch.dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT}); };
    const auto popup = std::make_shared<YesNoPopupView>(YesNoPopupVO{
        .title = Loca::getString(abortTitleKey(mode)),
        .text = Loca::getString(abortTextKey(mode)),
        .yesButtonText = Loca::getString("YES_NO_POPUP_YES"),
        .noButtonText = Loca::getString("YES_NO_POPUP_NO"),
        .onYesCallback = subscriptions.guard(abort),
    });
    // Kept weakly, so the mediator does not prolong the popup's life and close() finds nothing
    // once it is gone.
    question = popup;
    // The menu would show round the question's edges and read as if it could still be pressed.
    view.visible = false;
    if (Stage* stage = view.stage())
        subscriptions += stage->objectRemoved.connect([this, shown = popup.get()](DisplayObject* gone) {
            // The stage reports other objects too, hence the comparison. The captured pointer is
            // only compared, never followed, and does not keep the popup alive.
            if (gone == shown)
                view.visible = true;
        });
    showPopup.dispatch({popup});
    Sounds::music().stop(SoundNames::MUSIC_MENU);
}

void PauseMenuMediator::close() {
    if (const auto open = question.lock())
        open->removeFromParent();
    // Removes the whole screen, shade included, not just the menu.
    view.parent()->removeFromParent();
}

} // namespace tormalo
