#pragma once
/// Wires the game's answers to the social network's login.

#include "framework/context/CommandMap.h"
#include "framework/context/MediatorMap.h"

namespace tormalo {

struct GameFacebookConfig {
    CommandMap& commands;
    MediatorMap& mediators;

    void configure();
};

} // namespace tormalo
