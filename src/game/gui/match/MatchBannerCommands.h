#pragma once
/// Puts the banners of a match, and the choice of a booster, over the board when the match asks for them.

#include "base/layer/LayerSignals.h"
#include "game/gui/match/MatchSceneSignals.h"

namespace tormalo {

struct ShowKickOffScreenCommand {
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowStateChangeScreenCommand {
    const std::string& stateText;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowGoalScreenCommand {
    const std::string& result;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowSelectBoosterCommand {
    AddToLayerSignal& addToLayer;

    void execute();
};

} // namespace tormalo
