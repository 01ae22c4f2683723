#pragma once
/// Wires the history mode: its events, its maps and its matches.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct HistoryModeConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
