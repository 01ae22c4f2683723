#pragma once
/// Finds the cells of a walk, and walks them one at a time.

#include "base/astar/AStar.h"
#include "base/engine/EngineSignals.h"
#include "base/engine/PathComponents.h"

namespace tormalo {

struct FindLinePathSystem {
    Engine& engine;
    Subscriptions subscriptions;

    void initialize();
};

/// A map to search whose cells touch as those of a hex board do. The transformation must outlive it.
class MapHex final : public AStarMap {
public:
    MapHex(int width, int length, const IHexTransformation& transformation, int defaultCost = 1)
        : AStarMap(width, length, defaultCost), transformation_(transformation) {}

    const IHexTransformation& transformation() const { return transformation_; }

    std::vector<OffsetCoord> neighborsOf(OffsetCoord cell) const override;
    int stepsBetween(OffsetCoord from, OffsetCoord to) const override;

private:
    const IHexTransformation& transformation_;
};

/// Asks for the cheapest walk, and is removed at once. When there is a way, a `PathComponent` takes its place.
struct FindGridPathComponent {
    const MapHex& map;
    OffsetCoord start;
    OffsetCoord target;
};

struct FindGridPathNode : Node {
    FindGridPathComponent& findPath;
};

struct FindGridPathSystem {
    Engine& engine;
    Subscriptions subscriptions;

    void initialize();
};

/// Starts each step on the tick and tweens it on the engine's clock. For the rules the walker is on the next cell from
/// the start of the step. Removing his path ends the walk there, with no signal.
struct PathTweenSystem {
    Engine& engine;
    TweenPathStartFirstStepSignal& startFirstStep;
    TweenPathStepReachedSignal& stepReached;
    TweenPathTargetReachedSignal& targetReached;
    NodeList<PathTweenNode>& walkers = engine.nodes<PathTweenNode>();
    Subscriptions subscriptions;

    void initialize();
    void update();

private:
    void walkOn(PathTweenNode& walker);
    void arrive(PathTweenNode& walker);
};

} // namespace tormalo
