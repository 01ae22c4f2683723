#pragma once
/// Draws what stands on a board from the top of the screen downwards.

#include "base/engine/EngineComponents.h"
#include "base/engine/GameContainer.h"
#include "framework/entities/Engine.h"
#include "game/engine/BoardNodes.h"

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

/// Fades every figure that stands in front of what must stay in sight: the ball's holder, with the ball at his feet
/// and his icon, and each goal chance on offer. A figure is in front of a cell when he stands on it or on a neighbour
/// lower on the screen, since figures rise above their cells. Reads `PlayerNode`, `HasBallNode` and
/// `GoalChanceNode`; the figures' own alpha is left to their fades in and out.
struct ClearSightSystem {
    Engine& engine;
    NodeList<PlayerNode>& players = engine.nodes<PlayerNode>();
    NodeList<HasBallNode>& holders = engine.nodes<HasBallNode>();
    NodeList<GoalChanceNode>& chances = engine.nodes<GoalChanceNode>();

    void initialize() { update(); }
    void update();
};

} // namespace tormalo
