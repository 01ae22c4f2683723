#pragma once
/// Wires the game's answers to the rewarded videos.

#include "framework/context/CommandMap.h"

namespace tormalo {

struct GameAdsConfig {
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
