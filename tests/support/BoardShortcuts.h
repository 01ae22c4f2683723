#pragma once
/// Puts a match's board on the screen without playing it, for what looks at the board alone.

#include "base/engine/HexCoordinates.h"
#include "support/GameHarness.h"

namespace tormalo {

struct PlayerNode;

/// From any screen: a two-player match of these teams, laid out as its start lays it out, on a board that draws,
/// sorts and takes taps, and that nothing else runs on. The screens are hidden, and no play begins.
void showBoard(GameHarness& game, int homeTeamId, int guestTeamId);

/// Hands the ball on the board shown to this player, from whoever held it.
void giveBall(GameHarness& game, PlayerNode& holder);

/// Where the middle of a cell of the board shown is on the screen, in offset coordinates. Throws without a board.
Point cellOnScreen(GameHarness& game, OffsetCoord cell);

} // namespace tormalo
