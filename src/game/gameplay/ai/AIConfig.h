#pragma once
/// Wires the computer opponent.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct AIConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
