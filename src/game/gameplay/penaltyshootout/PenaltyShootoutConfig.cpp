/*
 * Maps the state switch and the model as singletons, so that all states and commands share one
 * shoot-out.
 */
#include "game/gameplay/penaltyshootout/PenaltyShootoutConfig.h"

#include "game/gameplay/penaltyshootout/PenaltyShootOutCommands.h"

namespace tormalo {

void PenaltyShootoutConfig::configure() {
    injector.mapSingleton<PenaltyShootOutStateModel>();
    injector.mapSingleton<PenaltyShootOutModel>();

    commands.map<ConfigPenaltyShootOutSignal, ConfigPenaltyShootOutCommand>();
}

} // namespace tormalo
