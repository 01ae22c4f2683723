#pragma once
/// Wires kicks, shots and goals.

#include "base/application/Config.h"

namespace tormalo {

struct ShootConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
