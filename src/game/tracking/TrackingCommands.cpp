/*
 * Each command takes the payload of one tracking signal, builds a name and properties from it, and
 * hands them to TrackEventSignal. Tournament results take a detour through TrackMilestoneSignal,
 * whose command decides whether this is a first time. The commands share the session stats: some
 * only read them, while match ends, milestones and tutorial steps also change them, and then save
 * before they send.
 */
#include "game/tracking/TrackingCommands.h"

#include "game/gameplay/historyMode/HistoryModeEventVO.h"
#include "game/tracking/TormaloTrackingEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace tormalo {
namespace {

using namespace TormaloTrackingEvent;

constexpr double MAX_STARTUP_SECONDS = 100;

/// By `TournamentVO::currentRound`.
constexpr std::array ROUND_NAMES{"FINAL", "SEMIFINAL", "QUARTERFINAL"};

// Used for both the start and the end of a match, so the two events carry the same keys and can be
// matched up.
TrackingProperties propertiesOf(const MatchVO& match) {
    return {{"gameMode", std::string(nameOf(match.gameMode))},
            {"homeTeam", match.homeTeam.teamName},
            {"guestTeam", match.guestTeam.teamName}};
}

// Event 3 and game 2 give "Game_3_2", in the start event as in the end event.
std::string historyGameName(int eventId, int gameId) {
    return fmt::format("Game_{}_{}", eventId, gameId);
}

} // namespace

// The time is capped and then cut to whole seconds: 7.9 is sent as 7, and 250 as 100.
void TrackGameLoadedCommand::execute() {
    const double seconds = std::min(sessionStats.getCurrentSessionTimeInSeconds(), MAX_STARTUP_SECONDS);
    trackEvent.dispatch({sessionStats.isFirstSession() ? GAME_LOADED_FIRST_TIME : GAME_LOADED,
                         {{"startupTime", static_cast<int>(seconds)}}});
}

void TrackMatchStartCommand::execute() {
    if (match.gameMode == GameModeEnum::TUTORIAL)
        return;
    // Only reads the counter. InitMatchSignal raises it, so this command has to run before that
    // signal; afterwards the very first match would already read 1 and go out as a later one.
    const bool isFirst = sessionStats.sessionStatsVO.gamesStarted < 1;
    trackEvent.dispatch({isFirst ? MATCH_START_FIST : MATCH_START, propertiesOf(match)});
}

void TrackMatchEndCommand::execute() {
    const MatchVO& match = end.endMatchVO.matchVO;
    if (match.gameMode == GameModeEnum::TUTORIAL)
        return;
    TrackingProperties properties = propertiesOf(match);
    properties["result"] = match.scoreVO.toString();
    properties["matchDuration"] = sessionStats.secondsSinceMatchStart();

    SessionStatsVO& stats = sessionStats.sessionStatsVO;
    const bool isRegular = end.endMatchVO.endMatchReason == EndMatchReasonEnum::REGULAR;
    std::string_view name = isRegular ? MATCH_ENDED_REGULAR : MATCH_ENDED_ABORT;
    // The reference picks the counter that fits the ending, so first times are kept apart: the
    // first abort after several regular ends is still sent as MATCH_ENDED_ABORT_FIRST. Only that
    // first event carries the number of sessions.
    if (int& gamesEnded = isRegular ? stats.gamesEndedRegular : stats.gamesEndedAbort; gamesEnded < 1) {
        ++gamesEnded;
        name = isRegular ? MATCH_ENDED_REGULAR_FIRST : MATCH_ENDED_ABORT_FIRST;
        properties["sessions"] = stats.sessionAmount;
    }
    saveSessionStats.dispatch();
    trackEvent.dispatch({name, std::move(properties)});
}

// Needs a game that has its score, as value() throws without one, and a currentRound from 0 to 2,
// as at() throws beyond the names. Round 0 is the final, so a win there becomes
// "TOURNAMENT_FINAL_WON". Any winner other than the player's team counts as "LOST".
void TrackMatchEndTournamentCommand::execute() {
    const TournamentGameVO& game = end.tournamentGameVO;
    const int playerTeamId = end.tournamentVO.playerTeamId;
    // The opponent is the side that is not the player's: with home 4, guest 7 and player 7, it is
    // 4.
    const int aiTeamId = game.homeTeamId == playerTeamId ? game.guestTeamId : game.homeTeamId;
    const std::string name = fmt::format("TOURNAMENT_{}_{}", ROUND_NAMES.at(end.tournamentVO.currentRound),
                                         game.getWinner() == playerTeamId ? "WON" : "LOST");
    trackMilestone.dispatch({name,
                             {{"result", game.scoreVO.value().toString()},
                              {"playerTeam", teams.createTeamById(playerTeamId).teamName},
                              {"aiTeam", teams.createTeamById(aiTeamId).teamName}}});
}

void TrackMilestoneCommand::execute() {
    SessionStatsVO& stats = sessionStats.sessionStatsVO;
    if (stats.wasStepTracked(milestone.eventID))
        return trackEvent.dispatch(milestone);
    // Stored under the plain name, without "_FIRST", since that is what the check above looks for
    // the next time.
    stats.saveTrackingStep(milestone.eventID);
    saveSessionStats.dispatch();

    // A milestone may come without properties; the two values below then go into an empty set. The
    // payload is const, so they are added to a copy.
    TrackingProperties properties = milestone.properties.value_or(TrackingProperties());
    properties["sessions"] = stats.sessionAmount;
    properties["secondsSinceFirstStart"] = sessionStats.secondsSinceFirstStart();
    trackEvent.dispatch({milestone.eventID + "_FIRST", std::move(properties)});
}

void TrackTutorialStepCommand::execute() {
    SessionStatsVO& stats = sessionStats.sessionStatsVO;
    // Unlike a milestone, a repeated step sends nothing at all.
    if (!sessionStats.trackFirstSessionEvents() || stats.wasStepTracked(step.trackingEvent))
        return;
    stats.saveTrackingStep(step.trackingEvent);
    saveSessionStats.dispatch();

    TrackingProperties properties = step.params;
    properties["timeSinceFistStart"] = sessionStats.secondsSinceFirstStart();
    trackEvent.dispatch({step.trackingEvent, std::move(properties)});
}

void TrackVideoAdCommand::execute() {
    trackEvent.dispatch({"VIDEO_AD_" + video.name, {{"status", std::string(video.status)}}});
}

void TrackHistoryModeEpisodeWonCommand::execute() {
    trackEvent.dispatch({"HISTORY_MODE_WON_EVENT", {{"event", fmt::format("Event_{}", episode.wonEventId)}}});
}

void TrackHistoryModeMatchStartCommand::execute() {
    trackEvent.dispatch({"HISTORY_MODE_MATCH_START",
                         {{"game", historyGameName(start.eventId, start.gameId)}, {"withBooster", start.withBooster}}});
}

void TrackMatchEndHistoryModeCommand::execute() {
    const MatchVO& match = end.endMatchVO.matchVO;
    TrackingProperties properties{{"game", historyGameName(end.historyModeEventVO.id, end.currentMatchGameId)},
                                  {"result", match.scoreVO.toString()}};
    const FootballTeamVO* winner = match.getWinner();
    std::string_view name = "HISTORY_MODE_MATCH_LOOSE";
    // The abort is tested first, so a match given up while the player leads is not reported as
    // won. With no winner, or with another team as winner, the name set above stays.
    if (end.endMatchVO.endMatchReason == EndMatchReasonEnum::ABORT) {
        name = "HISTORY_MODE_MATCH_ABORT";
    } else if (winner && winner->definitionId == end.historyModeEventVO.info.playerTeamId) {
        name = "HISTORY_MODE_MATCH_WIN";
        properties["stats"] = end.stars;
    }
    trackEvent.dispatch({name, std::move(properties)});
}

} // namespace tormalo
