#pragma once
/// Wires the application frame. It is applied before the game's config, so its commands run first.

#include "base/application/Config.h"

namespace tormalo {

struct AppConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
