/*
 * Brings a started match to a wanted state by running frames until conditions on the game's models
 * hold, rather than for a fixed time. To end a match it waits for the board to rest, then sets the
 * score and raises the game's own signals for the result.
 */
#include "support/MatchShortcuts.h"

#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"

#include <stdexcept>

namespace tormalo {
namespace {

// Game time, not real time: up to 7200 frames for each wait.
constexpr double PATIENCE_SECONDS = 120;

void await(GameHarness& game, const std::string& what, const std::function<bool()>& condition) {
    if (!game.stepUntil(condition, PATIENCE_SECONDS))
        throw std::runtime_error("Waited in vain for " + what);
}

bool isBoardAtRest(GameHarness& game) {
    const MatchModel& match = game.get<MatchModel>();
    return game.screen() == "MATCH" && match.activeTeam() && !match.isActionRunning &&
           !game.get<UserInteractionModel>().isCutscene();
}

} // namespace

void awaitPlayersTurn(GameHarness& game) {
    await(game, "the player's turn", [&] {
        return isBoardAtRest(game) && !game.get<MatchModel>().isAiTurn() &&
               !game.get<UserInteractionModel>().playerSelectionLocked;
    });
}

void finishMatch(GameHarness& game, const ScoreVO& score) {
    await(game, "the match to be under way", [&] { return isBoardAtRest(game); });
    // Stored before the signal goes out, so that listeners find the same score in the model as in
    // the signal.
    game.get<MatchModel>().currentMatchVO.scoreVO = score;
    game.get<ScoreChangedSignal>().dispatch(score);
    game.get<ShowResultSignal>().dispatch();
    await(game, "the end of the match", [&] { return game.screen() != "MATCH"; });
    game.step(1);
}

void finishMatchForPlayer(GameHarness& game, int goalsFor, int goalsAgainst) {
    // Goals are stored as home and guest, so 3 for and 1 against become {1, 3} for a guest. If
    // both sides are human, the user counts as home.
    const bool isHome = game.get<MatchModel>().currentMatchVO.homeTeam.playerController == PlayerControllerEnum::HUMAN;
    finishMatch(game, isHome ? ScoreVO{goalsFor, goalsAgainst} : ScoreVO{goalsAgainst, goalsFor});
}

} // namespace tormalo
