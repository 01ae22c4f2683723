#pragma once
/// Puts a match's board on the screen without playing it, for what looks at the board alone.

#include "base/engine/HexCoordinates.h"
#include "support/GameHarness.h"

#include <random>

namespace tormalo {

struct PlayerNode;

/// From any screen: a two-player match of these teams, laid out as its start lays it out, on a board that draws,
/// sorts and takes taps, and that nothing else runs on. The screens are hidden, and no play begins.
void showBoard(GameHarness& game, int homeTeamId, int guestTeamId);

/// Sets the ranges and odds of kicks to those that the tests of odds and markers work their figures out for, which are
/// the shipped ones, so that those tests follow the code and not the rules file.
void kickByTestRules(GameHarness& game);

/// Hands the ball on the board shown to this player, from whoever held it.
void giveBall(GameHarness& game, PlayerNode& holder);

/// Where the middle of a cell of the board shown is on the screen, in offset coordinates. Throws without a board.
Point cellOnScreen(GameHarness& game, OffsetCoord cell);

/// A cell of the board shown where a tap means something now: mostly a target of the selected player, in a shoot-out
/// the goal, else a player who may be selected, or else one of the only cells that the board allows. None when there is
/// none.
std::optional<OffsetCoord> meaningfulCell(GameHarness& game, std::mt19937_64& random);

} // namespace tormalo
