#pragma once
/// Wires the session statistics.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct SessionStatsConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
