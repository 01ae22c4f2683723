#pragma once
/// Wires every feature of the game. Commands on one signal run in order of mapping, so the order here is behaviour.

#include "base/application/Config.h"

namespace tormalo {

struct GameConfig {
    Injector& injector;
    CommandMap& commands;
    MediatorMap& mediators;

    void configure();
};

} // namespace tormalo
