#pragma once
/// Wires the social network.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct FacebookConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
