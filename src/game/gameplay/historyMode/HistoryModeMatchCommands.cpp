#include "game/gameplay/historyMode/HistoryModeMatchCommands.h"

#include "game/gui/historyMode/HistoryModePopups.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tormalo {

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

void EndHistoryMatchCommand::execute() {
    HistoryModeEventVO* event = model.getEventById(model.currentMatchEventId);
    if (!event)
        throw std::logic_error(
            fmt::format("A history match ended for the unknown event {}", model.currentMatchEventId));
    const int gameId = model.currentMatchGameId;
    const bool wasWonBefore = event->getGameProgress(gameId).score.has_value();

    int stars = 0;
    bool userWon = false;
    if (end.endMatchReason == EndMatchReasonEnum::REGULAR) {
        const FootballTeamVO* winner = end.matchVO.getWinner();
        userWon = winner && winner->definitionId == event->info.playerTeamId;
        if (userWon) {
            const bool eventWasWon = event->isWon();
            stars = event->recordWin(gameId, end.matchVO.scoreVO);
            if (!eventWasWon && event->isWon()) {
                if (HistoryModeEventVO* next = model.getNextEventById(event->id))
                    next->open();
                trackEpisodeWon.dispatch({event->id, event->getTotalStars()});
            }
        }
        saveProgress.dispatch();
    }
    trackMatchEnd.dispatch({end, *event, gameId, stars});
    openDetailScreen.dispatch({*event, userWon && !wasWonBefore});
    if (end.endMatchReason == EndMatchReasonEnum::REGULAR)
        showPopup.dispatch({std::make_shared<EndMatchPopupView>(*event, gameId, end.matchVO.scoreVO)});
    if (userWon)
        showRateMePopup.dispatch();
}

} // namespace tormalo
