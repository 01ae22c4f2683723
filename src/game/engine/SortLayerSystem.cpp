/*
 * Keeps the board readable in two independent passes over the node lists: one puts the layer's
 * children into drawing order, the other sets how far each figure gives way.
 */
#include "game/engine/SortLayerSystem.h"

#include "base/engine/HexCubeHelper.h"
#include "game/engine/BoardConstants.h"

namespace tormalo {
namespace {

bool isBehind(const SortableNode& a, const SortableNode& b) {
    const double aY = a.display.displayObject->y;
    const double bY = b.display.displayObject->y;
    return aY != bY ? aY < bY : a.sortable.priority > b.sortable.priority;
}

bool standsInFront(const PlayerNode& player, CubePos cell) {
    const CubePos at = player.cell();
    if (at == cell)
        return true;
    // A larger y is lower on the screen; neighbours level with the cell or above it do not count.
    return HexCubeHelper::getHexDistanceByCubePos(at, cell) == 1 &&
           player.transformation.worldToPixel(at).y > player.transformation.worldToPixel(cell).y;
}

} // namespace

void SortLayerSystem::update() {
    nodes.sort(isBehind);

    Sprite& layer = *container.getLayer(EngineLayer::LAYER_PLAYER);
    std::size_t index = 0;
    for (const SortableNode& node : nodes) {
        const std::shared_ptr<DisplayObject>& object = node.display.displayObject;
        if (object->parent() != &layer)
            continue;
        // Children before `index` are already in order, so only one out of place is moved. Objects
        // on other layers were skipped without using up an index.
        if (layer.children()[index] != object)
            layer.addChildAt(object, index);
        ++index;
    }
}

void ClearSightSystem::update() {
    for (PlayerNode& player : players) {
        bool inFront = false;
        // The holder never hides his own ball, but he can still give way to a goal chance.
        for (const HasBallNode& holder : holders)
            inFront = inFront || (&holder.entity != &player.entity && standsInFront(player, holder.cell()));
        for (const GoalChanceNode& chance : chances)
            inFront = inFront || standsInFront(player, chance.cell());
        // Called for everybody on each pass, which also brings back figures that no longer cover
        // anything.
        player.view.giveWay(inFront);
    }
}

} // namespace tormalo
