#pragma once
/// Wires the layers.

#include "base/application/Config.h"

namespace tormalo {

struct LayerConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
