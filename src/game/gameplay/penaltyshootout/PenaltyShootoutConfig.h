#pragma once
/// Wires the penalty shoot-out. Most of its commands are mapped only while one runs.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct PenaltyShootoutConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
