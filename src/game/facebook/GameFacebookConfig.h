#pragma once
/// Wires the game's answers to the social network's login.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct GameFacebookConfig {
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
