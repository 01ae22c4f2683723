/*
 * Registers one MissionsModel and ties each signal to the command that answers it. The first four
 * mappings save the counters and turn them into stars. The others listen to the match and the
 * tournament, reset or feed the counters, and dispatch signals of the first group when stars or
 * saves are due.
 */
#include "game/gameplay/missions/MissionsConfig.h"

#include "game/gameplay/missions/MissionsCommands.h"
#include "game/gameplay/missions/MissionsConnectors.h"
#include "game/gameplay/tournament/TournamentSignals.h"

namespace tormalo {
namespace {

template <class Command>
using InMissionMatch = Guarded<Command, IsPlayingMissionMatchGuard>;

} // namespace

void MissionsConfig::configure() {
    injector.mapSingleton<MissionsModel>();

    commands.map<SaveMissionCountsSignal, SaveMissionCountsCommand>();
    commands.map<KeepMissionCountsSignal, KeepMissionCountsCommand>();
    commands.map<UpdateMissionProgressSignal, UpdateMissionProgressCommand>();
    commands.map<MissionHasProgressSignal, MissionHasProgressCommand>();

    commands.map<InitMatchSignal, Guarded<MissionsInitMatchCommand, IsMissionMatchGuard>>();
    commands.map<GoalShootSignal, InMissionMatch<MissionsGoalShootCommand>>();
    // These two run unguarded: each checks `isMissionMatch` itself, and the end of any match has
    // to drop the kept countings.
    commands.map<MatchDecidedSignal, MissionsMatchDecidedCommand>();
    commands.map<EndMatchSignal, MissionsEndMatchCommand>();
    commands.map<ClashFinishedSignal, InMissionMatch<MissionsClashFinishedCommand>>();
    commands.map<ShootFinishedSignal, InMissionMatch<MissionsShootFinishedCommand>>();
    commands.map<PlayerWonTournamentSignal, MissionsPlayerWonTournamentCommand>();
}

} // namespace tormalo
