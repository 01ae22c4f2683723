/*
 * Makes the backend service a singleton and ties saving progress to its upload.
 */
#include "base/backend/PlayFabConfig.h"

#include "base/backend/PlayFabCommands.h"

namespace tormalo {

void PlayFabConfig::configure() {
    injector.mapSingleton<PlayFabService>();
    commands.map<SavePersistentDataSignal, SavePersistentDataCommand>();
}

} // namespace tormalo
