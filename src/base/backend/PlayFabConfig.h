#pragma once
/// Wires the backend service.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct PlayFabConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
