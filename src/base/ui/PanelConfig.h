#pragma once
/// Wires the panels.

#include "base/application/Config.h"

namespace tormalo {

struct PanelConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
