/*
 * Shares one StarsModel through the injector and has SaveStarsStatisticSignal run its command.
 */
#include "game/gameplay/stars/StarsConfig.h"

#include "game/gameplay/stars/StarsCommands.h"
#include "game/gameplay/stars/StarsModel.h"

namespace tormalo {

void StarsConfig::configure() {
    injector.mapSingleton<StarsModel>();

    commands.map<SaveStarsStatisticSignal, SaveStarsStatisticCommand>();
}

} // namespace tormalo
