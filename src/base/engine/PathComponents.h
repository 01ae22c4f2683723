#pragma once
/// A walk across the board: it is asked for, becomes a path, gets a speed, and ends in a marker.

#include "base/engine/EngineComponents.h"

namespace tormalo {

/// Asks for a straight walk, and is replaced by its `PathComponent` at once.
struct FindLinePathComponent {
    CubePos target;
};

struct PathComponent {
    CubePos start;
    std::vector<CubePos> path; ///< The cells still to walk; each step takes the first.

    /// Cells that are appended later do not count.
    int initialPathLength = static_cast<int>(path.size());
};

/// Sets an entity with a path walking. The running step ends with its life.
struct PathTweenComponent : Lifetime {
    explicit PathTweenComponent(double secondsPerPixel = 1) : timePerTile(secondsPerPixel) {}

    double timePerTile; ///< Seconds for each pixel of a step.
    bool isMoving = false;
};

/// Added when a walk is used up. It stays until the game removes it.
struct PathTargetReachedComponent {};

struct FindLinePathNode : Node {
    WorldPositionComponent& worldPosition;
    FindLinePathComponent& findPath;
};

struct PathTweenNode : Node {
    PixelPositionComponent& pixelPosition;
    WorldPositionComponent& worldPosition;
    IWorldTransformation& transformation;
    PathComponent& path;
    PathTweenComponent& pathTween;
};

} // namespace tormalo
