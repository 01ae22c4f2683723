#pragma once
/// What the game modes tell analytics. The commands on these signals make the events' names and properties.

#include "base/tracking/TrackingSignals.h"
#include "game/gameplay/match/MatchVO.h"
#include "game/gameplay/tournament/TournamentVO.h"

namespace tormalo {

struct HistoryModeEventVO;

/// Goes before `InitMatchSignal`, which counts the match as started.
struct TrackMatchStartSignal : Signal<MatchVO> {};

struct TrackMatchEndVO {
    EndMatchVO endMatchVO;
};
struct TrackMatchEndSignal : Signal<TrackMatchEndVO> {};

/// The player's game has its result, and the tournament has not moved on yet.
struct TrackMatchEndTournamentVO {
    TournamentVO tournamentVO;
    TournamentGameVO tournamentGameVO;
};
struct TrackMatchEndTournamentSignal : Signal<TrackMatchEndTournamentVO> {};

/// Sends the event as it is, except the first time on this installation: then its name ends in "_FIRST", and it says
/// how long the player took to get there.
struct TrackMilestoneSignal : Signal<TrackEventVO> {};

struct TrackTutorialStepVO {
    std::string_view trackingEvent; ///< One of `TormaloTrackingEvent`.
    TrackingProperties params;
};
struct TrackTutorialStepSignal : Signal<TrackTutorialStepVO> {};

struct TrackVideoAdVO {
    static constexpr std::string_view STATUS_SUCCESS = "SUCCESS";
    static constexpr std::string_view STATUS_FAILED = "FAILED";
    static constexpr std::string_view SKIPPED = "SKIPPED";
    static constexpr std::string_view SKIPPED_NO_AD = "SKIPPED_NO_AD";
    static constexpr std::string_view STATUS_REQUEST = "REQUEST";

    std::string_view status;
    std::string name; ///< Of the placement.
};
struct TrackVideoAdSignal : Signal<TrackVideoAdVO> {};

struct TrackHistoryModeEpisodeWonVO {
    int wonEventId;
    int stars;
};
struct TrackHistoryModeEpisodeWonSignal : Signal<TrackHistoryModeEpisodeWonVO> {};

struct TrackHistoryModeMatchStartVO {
    int eventId;
    int gameId;
    bool withBooster;
};
struct TrackHistoryModeMatchStartSignal : Signal<TrackHistoryModeMatchStartVO> {};

struct TrackMatchEndHistoryModeVO {
    EndMatchVO endMatchVO;
    const HistoryModeEventVO& historyModeEventVO;
    int currentMatchGameId;
    int stars; ///< How many star conditions this match met.
};
struct TrackMatchEndHistoryModeSignal : Signal<TrackMatchEndHistoryModeVO> {};

} // namespace tormalo
