/*
 * Answers a request for a walk with a list of cells, then moves the walker along that list with
 * one tween for each cell. A request is handled as soon as its node appears and is swapped for a
 * PathComponent. From then on the tick does the work for entities that also hold a
 * PathTweenComponent: an idle walker with cells left announces the step and starts its tween, and
 * one with none left arrives. The end of a tween just clears isMoving, so the next step waits for
 * the next tick.
 */
#include "base/engine/PathSystems.h"

#include "base/application/AppJugglerCollection.h"
#include "base/engine/HexCubeHelper.h"

#include <glm/geometric.hpp>

namespace tormalo {
namespace {

void findLinePath(const FindLinePathNode& node) {
    const CubePos start = node.worldPosition;
    node.entity.add<PathComponent>(start, HexCubeHelper::getLine(start, node.findPath.target));
    node.entity.remove<FindLinePathComponent>();
}

void findGridPath(const FindGridPathNode& node) {
    // The binding copies start and target and keeps map as a reference to the map itself, so all
    // three outlast the component removed below.
    const auto [map, start, target] = node.findPath;
    node.entity.remove<FindGridPathComponent>();
    if (const auto cells = findPath(map, start, target))
        node.entity.add<PathComponent>(map.transformation().toCubePos(start),
                                       map.transformation().convertListToCubePos(*cells));
}

void startStep(const PathTweenNode& walker) {
    std::vector<CubePos>& path = walker.path.path;
    // Both pixel points are taken before the world position moves on and the first cell is erased.
    const Point from = walker.transformation.worldToPixel(walker.worldPosition);
    const Point to = walker.transformation.worldToPixel(path.front());
    walker.worldPosition.fromVector3D(path.front());
    path.erase(path.begin());

    PathTweenComponent& step = walker.pathTween;
    Point& pixel = walker.pixelPosition.position;
    // Otherwise WorldToPixelPositionSystem would put the picture on the new cell at once, ahead of
    // the tween.
    walker.transformation.applyAutomatically = false;
    step.isMoving = true;
    juggler(JugglerType::ENGINE)
        .tween(step, step.timePerTile * glm::distance(from, to))
        .to(pixel.x, to.x)
        .to(pixel.y, to.y)
        .onComplete([&step] { step.isMoving = false; });
}

void stopWalking(const PathTweenNode& walker) {
    walker.pathTween.renew();
    walker.pathTween.isMoving = false;
    walker.transformation.applyAutomatically = true;
}

} // namespace

void FindLinePathSystem::initialize() {
    subscriptions += engine.nodes<FindLinePathNode>().nodeAdded.connect(&findLinePath);
}

std::vector<OffsetCoord> MapHex::neighborsOf(OffsetCoord cell) const {
    // No grid is passed, so a cell at the border also gets neighbours outside the map.
    return transformation_.getNeighborList(cell);
}

int MapHex::stepsBetween(OffsetCoord from, OffsetCoord to) const {
    return HexCubeHelper::getHexDistanceByCubePos(transformation_.toCubePos(from), transformation_.toCubePos(to));
}

void FindGridPathSystem::initialize() {
    subscriptions += engine.nodes<FindGridPathNode>().nodeAdded.connect(&findGridPath);
}

void PathTweenSystem::initialize() {
    subscriptions += walkers.nodeRemoved.connect(&stopWalking);
}

void PathTweenSystem::update() {
    for (PathTweenNode& walker : walkers) {
        // The path is already empty while the last step runs, so this test must come before the
        // one for arrival.
        if (walker.pathTween.isMoving)
            continue;
        if (walker.path.path.empty())
            arrive(walker);
        else
            walkOn(walker);
    }
}

void PathTweenSystem::walkOn(PathTweenNode& walker) {
    const Lifetime::Watch walk = walker.pathTween.watch();
    const TweenPathStepVO step{static_cast<int>(walker.path.path.size()), walker};
    // A path of three cells sends startFirstStep at 3 left and stepReached at 3, 2 and 1; 0 left
    // is reported by arrive.
    if (step.stepsLeft == walker.path.initialPathLength)
        startFirstStep.dispatch(step);
    // Each listener may end the walk or give the walker another one.
    if (!walk.expired())
        stepReached.dispatch(step);
    // A listener may also have emptied the path, and startStep needs a first cell.
    if (!walk.expired() && !walker.path.path.empty())
        startStep(walker);
}

void PathTweenSystem::arrive(PathTweenNode& walker) {
    // The old walk is removed before the signal, so a path that a listener adds is not removed
    // here.
    walker.entity.remove<PathTweenComponent>();
    walker.entity.remove<PathComponent>();
    targetReached.dispatch({0, walker});
    walker.entity.add<PathTargetReachedComponent>();
}

} // namespace tormalo
