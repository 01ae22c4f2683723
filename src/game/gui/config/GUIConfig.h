#pragma once
/// Wires the user interface: which mediator each view gets.

#include "base/application/Config.h"

namespace tormalo {

struct GUIConfig {
    Injector& injector;
    CommandMap& commands;
    MediatorMap& mediators;

    void configure();
};

} // namespace tormalo
