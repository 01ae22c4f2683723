#pragma once
/// Wires the match: its data, its life from set-up to end, its turns, moves and clashes.

#include "base/application/Config.h"

namespace tormalo {

struct GameplayConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
