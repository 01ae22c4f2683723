#pragma once
/// Wires the rules' numbers and the models that turn them into ranges and odds.

#include "base/application/Config.h"

namespace tormalo {

struct RulesConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
