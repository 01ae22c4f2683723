#include "game/application/GameConfig.h"

#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineConfig.h"
#include "game/application/GameCommands.h"
#include "game/application/StartGameMacro.h"
#include "game/loading/TormaloLoadingScreenView.h"

namespace tormalo {

void GameConfig::configure() {
    applyConfigs<EngineConfig>(injector);

    injector.mapSingleton<LoadingScreenFactory, TormaloLoadingScreenFactory>();
    mediators.map<TormaloLoadingScreenView, TormaloLoadingScreenMediator>();

    commands.map<StartupComleteSignal, StartGameMacro>();
    commands.map<AppActivateSignal, GameActivateCommand>();
}

} // namespace tormalo
