#pragma once
/// Turns what happens in the game into analytics events. What marks a first time is saved before its event is sent.

#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {

/// The first screen opens.
struct TrackGameLoadedCommand {
    const SessionStatsModel& sessionStats;
    TrackEventSignal& trackEvent;

    void execute();
};

/// The tutorial is left out here and at the end: it has its steps.
struct TrackMatchStartCommand {
    const MatchVO& match;
    const SessionStatsModel& sessionStats;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackMatchEndCommand {
    const TrackMatchEndVO& end;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackMatchEndTournamentCommand {
    const TrackMatchEndTournamentVO& end;
    const FootballTeamModel& teams;
    TrackMilestoneSignal& trackMilestone;

    void execute();
};

struct TrackMilestoneCommand {
    const TrackEventVO& milestone;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    TrackEventSignal& trackEvent;

    void execute();
};

/// Each step is sent once at most, and only on the installation's first day.
struct TrackTutorialStepCommand {
    const TrackTutorialStepVO& step;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackVideoAdCommand {
    const TrackVideoAdVO& video;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackHistoryModeEpisodeWonCommand {
    const TrackHistoryModeEpisodeWonVO& episode;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackHistoryModeMatchStartCommand {
    const TrackHistoryModeMatchStartVO& start;
    TrackEventSignal& trackEvent;

    void execute();
};

struct TrackMatchEndHistoryModeCommand {
    const TrackMatchEndHistoryModeVO& end;
    TrackEventSignal& trackEvent;

    void execute();
};

} // namespace tormalo
