#pragma once
/// Wires the star total.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct StarsConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
