#pragma once
/// Where an entity is and how it is drawn.

#include "base/engine/Transformation.h"
#include "framework/entities/Node.h"

#include <string_view>

namespace tormalo {

class DisplayObject;

/// The cell that an entity is on. It is changed in place, so that all who refer to it see the move.
struct WorldPositionComponent : CubePos {
    explicit WorldPositionComponent(CubePos cell = {}) : CubePos(cell) {}

    void fromVector3D(CubePos cell) { CubePos::operator=(cell); }
};

/// Where the entity's display object lands before its pivot is applied, in board pixels.
struct PixelPositionComponent {
    Point position{0, 0};
    double rotation = 0;
};

struct DisplayComponent {
    std::shared_ptr<DisplayObject> displayObject;
};

/// Names a layer of the `GameContainer`. Replacing it puts the entity's object on top of the new layer.
struct DisplayLayerComponent {
    std::string_view layer;
};

struct SortableComponent {
    int priority = 0; ///< Of two objects at the same height, the higher priority is drawn behind.
};

struct SelectedComponent {};

struct WorldPositionNode : Node {
    PixelPositionComponent& pixelPosition;
    WorldPositionComponent& worldPosition;
    IWorldTransformation& worldTransformation;
};

struct RenderNode : Node {
    PixelPositionComponent& pixelPosition;
    DisplayComponent& display;
    DisplayLayerComponent& displayLayer;
};

struct SortableNode : Node {
    SortableComponent& sortable;
    WorldPositionComponent& worldPosition;
    DisplayComponent& display;
};

} // namespace tormalo
