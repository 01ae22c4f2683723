/*
 * Registers the backend's shared model and binds its signals to the commands that answer them.
 */
#include "game/backend/GameBackendConfig.h"

#include "game/backend/BackendSyncCommands.h"
#include "game/backend/GameBackendModel.h"

namespace tormalo {

void GameBackendConfig::configure() {
    // One instance for all, since the settling steps hand star totals and flags to each other
    // through it.
    injector.mapSingleton<GameBackendModel>();
    commands.map<BackendDataInitializedSignal, BackendDataInitializedCommand>();
    commands.map<BackendDataUpdatedSignal, BackendDataUpdatedCommand>();
    commands.map<BackendSocialLoginSignal, BackendSocialLoginCommand>();
    // Before the star counter hears of the total.
    commands.map<SaveStarsStatisticSignal, PostStarsStatisticCommand>();
}

} // namespace tormalo
