#pragma once
/// Wires sharing and the page links.

#include "framework/context/Injector.h"

namespace tormalo {

struct SocialConfig {
    Injector& injector;

    void configure();
};

} // namespace tormalo
