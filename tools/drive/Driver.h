#pragma once
/// Carries out the driver's commands, one a line; docs/driver.md lists them.

#include <string>

namespace tormalo {

class GameHarness;

/// Returns one line of JSON: the state of the game after the command.
std::string answer(GameHarness& game, const std::string& line);

} // namespace tormalo
