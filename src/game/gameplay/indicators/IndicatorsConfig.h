#pragma once
/// Wires the board's indicators.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct IndicatorsConfig {
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
