#pragma once
/// Opens the local store.

#include "framework/context/Injector.h"

namespace tormalo {

struct LocalStorageConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
