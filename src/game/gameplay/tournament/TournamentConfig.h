#pragma once
/// Wires the tournament.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct TournamentConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
