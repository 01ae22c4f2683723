/*
 * Ties each tracking signal to the command that answers it, and registers Flox as a single shared
 * instance. The game's code can then report by dispatching a signal, without knowing the commands.
 */
#include "game/tracking/TrackingConfig.h"

#include "base/application/ApplicationSignals.h"
#include "base/tracking/FloxCommands.h"
#include "game/tracking/TrackingCommands.h"
#include "platform/Device.h"

namespace tormalo {

void TrackingConfig::configure() {
    injector.mapSingleton<Flox>();
    commands.map<UncaughtErrorSignal, FloxLogErrorCommand>();

    // Signal and command have to fit: the command's first member refers to the type its signal
    // carries, as MatchVO does here.
    commands.map<TrackMatchStartSignal, TrackMatchStartCommand>();
    commands.map<TrackMatchEndSignal, TrackMatchEndCommand>();
    commands.map<TrackMatchEndTournamentSignal, TrackMatchEndTournamentCommand>();
    commands.map<TrackMilestoneSignal, TrackMilestoneCommand>();
    commands.map<TrackTutorialStepSignal, TrackTutorialStepCommand>();
    commands.map<TrackVideoAdSignal, TrackVideoAdCommand>();
    commands.map<TrackHistoryModeEpisodeWonSignal, TrackHistoryModeEpisodeWonCommand>();
    commands.map<TrackHistoryModeMatchStartSignal, TrackHistoryModeMatchStartCommand>();
    commands.map<TrackMatchEndHistoryModeSignal, TrackMatchEndHistoryModeCommand>();
}

} // namespace tormalo
