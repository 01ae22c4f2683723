#pragma once
/// Draws what stands on a board from the top of the screen downwards.

#include "base/engine/EngineComponents.h"
#include "base/engine/GameContainer.h"
#include "framework/entities/Engine.h"

namespace tormalo {

/// Orders the players' layer by each object's y, and at equal y puts the higher priority behind. Ties keep the order of
/// the frame before. Children that belong to no sortable entity end up in front.
struct SortLayerSystem {
    Engine& engine;
    GameContainer& container;
    NodeList<SortableNode>& nodes = engine.nodes<SortableNode>();

    void initialize() { update(); }
    void update();
};

} // namespace tormalo
