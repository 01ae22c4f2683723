/// What the baker reads with the game's own code, so that a source that the game would refuse fails the bake with its
/// file and line rather than the game at run time.
#pragma once

#include "bake/Files.h"

namespace tormalo::bake {

/// Reads the texts of every language and the rigs as the game does, the players, teams, formations, pitches, rules and
/// history events of config/, each event's saga map with the number of its games, and every other map. A folder without
/// config/, such as a test's, is only checked for its texts, rigs and maps.
void checkGameData(const Path& content);

} // namespace tormalo::bake
