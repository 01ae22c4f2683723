#pragma once
/// Carries an entity's cell to its pixel position, and that to its display object.

#include "base/engine/EngineComponents.h"
#include "base/engine/GameContainer.h"
#include "framework/entities/Engine.h"

namespace tormalo {

/// Puts every entity's pixel position on its cell, unless its transformation's `applyAutomatically` is cleared.
struct WorldToPixelPositionSystem {
    Engine& engine;
    NodeList<WorldPositionNode>& nodes = engine.nodes<WorldPositionNode>();
    Subscriptions subscriptions;

    void initialize();
    void update();
};

/// Keeps display objects on their layers and at their pixel positions. It sets their x, y and rotation on every tick,
/// so a tween must move the pixel position or a child, not the object itself.
struct RenderSystem {
    Engine& engine;
    GameContainer& container;
    NodeList<RenderNode>& nodes = engine.nodes<RenderNode>();
    Subscriptions subscriptions;

    void initialize();
    void update();
};

} // namespace tormalo
