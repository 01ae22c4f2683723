/*
 * Moves through the menus by signal or by named button, and runs a second of game time after each
 * move so that the next one meets a settled screen.
 */
#include "support/MenuShortcuts.h"

#include "framework/controls/PopupManager.h"
#include "game/gui/screennavigator/ScreenSignals.h"

#include <cstdlib>

namespace tormalo {

void goHome(GameHarness& game) {
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
    for (DisplayObject* popup : game.get<PopupManager>().popups())
        popup->removeFromParent();
    game.step(1);
}

void pressAll(GameHarness& game, std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        game.press(button);
        game.step(1);
    }
}

void keepShot(GameHarness& game, const std::string& name) {
    // Without the variable nothing is drawn or saved.
    if (const char* folder = std::getenv("TORMALO_SHOT_FOLDER"))
        game.shot(std::string(folder) + "/" + name + ".png");
}

} // namespace tormalo
