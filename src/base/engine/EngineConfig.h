#pragma once
/// Wires the run's one entity engine and its `GameContainer`, to which the game then gives its layers.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct EngineConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
