#pragma once
/// Wires the saga map: its builder, and the scene's construction and teardown.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct SagamapConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
