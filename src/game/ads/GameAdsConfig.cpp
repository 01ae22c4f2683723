/*
 * Maps the completed and the failed end of a rewarded video to a command each.
 */
#include "game/ads/GameAdsConfig.h"

#include "game/ads/GameAdsCommands.h"

namespace tormalo {

void GameAdsConfig::configure() {
    commands.map<IncentivisedVideoAdCompleteSignal, IncentivisedVideoAdCompleteCommand>();
    commands.map<IncentivisedVideoAdFailedSignal, IncentivisedVideoAdFailedCommand>();
}

} // namespace tormalo
