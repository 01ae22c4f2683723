#pragma once
/// Wires the missions. It comes after the match and the tournament, whose commands its connectors follow.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct MissionsConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
