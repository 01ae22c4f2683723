#include "game/backend/GameBackendConfig.h"

#include "game/backend/GameBackendModel.h"

namespace tormalo {

void GameBackendConfig::configure() {
    injector.mapSingleton<GameBackendModel>();
}

} // namespace tormalo
