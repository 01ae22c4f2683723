#pragma once
/// Gets a match that has been started where a test wants it, without playing all of it. What takes too long throws.

#include "game/gameplay/match/ScoreVO.h"
#include "support/GameHarness.h"

namespace tormalo {

/// Runs until the board takes a user's taps. The computer plays meanwhile if it is its turn.
void awaitPlayersTurn(GameHarness& game);

/// Blows the final whistle at this score as soon as the match is under way, and runs until what follows the pitch has
/// come to rest: the result screen, or in a history match the map.
void finishMatch(GameHarness& game, const ScoreVO& score);

/// As `finishMatch` in a match against the computer, on whichever side the user plays.
void finishMatchForPlayer(GameHarness& game, int goalsFor, int goalsAgainst);

} // namespace tormalo
