/*
 * Starts a history match and turns its end into progress. The start notes the event and game ids
 * in the model, and both end commands find the event again through them. `enterResult` does the
 * shared work; the first command leaves its outcome in `keptMatchResult`, and the second takes it
 * from there, or enters a regular result itself if none was kept.
 */
#include "game/gameplay/historyMode/HistoryModeMatchCommands.h"

#include "game/gui/historyMode/HistoryModePopups.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tormalo {
namespace {

HistoryModeEventVO& currentEvent(HistoryModeModel& model) {
    HistoryModeEventVO* event = model.getEventById(model.currentMatchEventId);
    if (!event)
        throw std::logic_error(
            fmt::format("A history match ended for the unknown event {}", model.currentMatchEventId));
    return *event;
}

HistoryMatchResultVO enterResult(const EndMatchVO& end, HistoryModeModel& model,
                                 SaveHistoryModeProgressSignal& saveProgress,
                                 TrackHistoryModeEpisodeWonSignal& trackEpisodeWon) {
    HistoryModeEventVO& event = currentEvent(model);
    const int gameId = model.currentMatchGameId;
    // Must be read before `recordWin`, which sets the score and would make a first win look like a
    // repeat.
    const bool wasWonBefore = event.getGameProgress(gameId).score.has_value();
    HistoryMatchResultVO result;
    const FootballTeamVO* winner = end.matchVO.getWinner();
    result.userWon = winner && winner->definitionId == event.info.playerTeamId;
    if (result.userWon) {
        result.isFirstWin = !wasWonBefore;
        // Compared with the state after recording, so that the next event opens and the win is
        // tracked only when this game completes the event, not on later replays.
        const bool eventWasWon = event.isWon();
        result.stars = event.recordWin(gameId, end.matchVO.scoreVO);
        if (!eventWasWon && event.isWon()) {
            if (HistoryModeEventVO* next = model.getNextEventById(event.id))
                next->open();
            trackEpisodeWon.dispatch({event.id, event.getTotalStars()});
        }
    }
    // Runs after a lost match as well, when the progress is unchanged.
    saveProgress.dispatch();
    return result;
}

} // namespace

void StartHistoryMatchCommand::execute() {
    // The reference may point into the model, which the teardown leaves alone.
    const HistoryModeEventVO& event = game.historyModeEventVO;
    const int gameId = game.gameId;
    destroyDetailScreen.dispatch();
    model.currentMatchEventId = event.id;
    model.currentMatchGameId = gameId;

    const int opponent = event.info.getGameById(gameId).opponentTeamId;
    MatchVO match = builder.build(GameModeEnum::HISTORY_MODE, {event.info.playerTeamId, PlayerControllerEnum::HUMAN},
                                  {opponent, PlayerControllerEnum::AI});
    match.isMissionMatch = true;
    trackMatchStart.dispatch(match);
    trackHistoryMatchStart.dispatch({event.id, gameId, boosters.grantedBoost});
    initMatch.dispatch(match);
}

// The signal is not limited to history matches, and for another mode the noted ids would point at
// an earlier match.
void KeepHistoryMatchResultCommand::execute() {
    if (decided.matchVO.gameMode == GameModeEnum::HISTORY_MODE)
        model.keptMatchResult = enterResult(decided, model, saveProgress, trackEpisodeWon);
}

void EndHistoryMatchCommand::execute() {
    HistoryModeEventVO& event = currentEvent(model);
    const int gameId = model.currentMatchGameId;
    const bool isRegular = end.endMatchReason == EndMatchReasonEnum::REGULAR;
    // Taking the result out empties the slot, so it cannot be counted again for the next match.
    std::optional<HistoryMatchResultVO> result = std::exchange(model.keptMatchResult, std::nullopt);
    if (!result && isRegular)
        result = enterResult(end, model, saveProgress, trackEpisodeWon);
    // With nothing kept and no regular end, this is 0 stars and no win. A match left early after
    // its result was kept still reports what it earned.
    const HistoryMatchResultVO earned = result.value_or(HistoryMatchResultVO{});

    trackMatchEnd.dispatch({end, event, gameId, earned.stars});
    openDetailScreen.dispatch({event, earned.isFirstWin});
    if (isRegular)
        showPopup.dispatch({std::make_shared<EndMatchPopupView>(event, gameId, end.matchVO.scoreVO)});
    if (earned.userWon)
        showRateMePopup.dispatch();
}

} // namespace tormalo
