#include "game/gameplay/missions/MissionsConfig.h"

#include "game/gameplay/missions/MissionsCommands.h"

namespace tormalo {

void MissionsConfig::configure() {
    injector.mapSingleton<MissionsModel>();

    commands.map<SaveMissionCountsSignal, SaveMissionCountsCommand>();
    commands.map<UpdateMissionProgressSignal, UpdateMissionProgressCommand>();
    commands.map<MissionHasProgressSignal, MissionHasProgressCommand>();
}

} // namespace tormalo
