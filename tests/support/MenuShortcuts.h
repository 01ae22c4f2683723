#pragma once
/// Walks the menus as a user would, and keeps pictures of them for a person to look at.

#include "support/GameHarness.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tormalo {

/// From any screen to the home screen, with every popup closed, and a second for it to settle.
void goHome(GameHarness& game);

/// Presses the buttons in turn, with a second after each for what they open.
void pressAll(GameHarness& game, std::initializer_list<std::string_view> buttons);

/// Saves the screen as NAME.png in the folder that TORMALO_SHOT_FOLDER names, if it names one.
void keepShot(GameHarness& game, const std::string& name);

} // namespace tormalo
