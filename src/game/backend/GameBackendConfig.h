#pragma once
/// Wires the saved progress.

#include "framework/context/Injector.h"

namespace tormalo {

struct GameBackendConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
