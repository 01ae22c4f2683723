#include "base/ads/AdsConfig.h"

#include "base/ads/AdSignals.h"

namespace tormalo {

void AdsConfig::configure() {
    // Made now, so that whoever listens and whoever dispatches meet the same ones.
    injector.get<IncentivisedVideoAdCompleteSignal>();
    injector.get<IncentivisedVideoAdFailedSignal>();
}

} // namespace tormalo
