#pragma once
/// Wires the saved progress.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct GameBackendConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
