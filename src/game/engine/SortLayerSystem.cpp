#include "game/engine/SortLayerSystem.h"

#include "game/engine/BoardConstants.h"

namespace tormalo {
namespace {

bool isBehind(const SortableNode& a, const SortableNode& b) {
    const double aY = a.display.displayObject->y;
    const double bY = b.display.displayObject->y;
    return aY != bY ? aY < bY : a.sortable.priority > b.sortable.priority;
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
        if (layer.children()[index] != object)
            layer.addChildAt(object, index);
        ++index;
    }
}

} // namespace tormalo
