#pragma once
/// Wires the rewarded videos' signals. No ad network is reached, so nothing dispatches them yet.

#include "framework/context/Injector.h"

namespace tormalo {

struct AdsConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
