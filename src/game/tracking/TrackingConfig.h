#pragma once
/// Wires analytics: the tracking signals, and the client that takes events and errors.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct TrackingConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
