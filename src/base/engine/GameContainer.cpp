/*
 * Layers are child sprites stacked in list order, with a map of plain pointers beside them for
 * lookup by name.
 */
#include "base/engine/GameContainer.h"

#include "platform/Log.h"

namespace tormalo {

void GameContainer::initLayer(std::span<const std::string_view> layerList) {
    removeChildren();
    // These pointers belong to the sprites just removed, so a new list of layers must start from
    // an empty map.
    layers_.clear();
    for (const std::string_view layerName : layerList) {
        auto& layer = add<Sprite>();
        layer.name = layerName;
        layers_[layer.name] = &layer;
    }
}

void GameContainer::addToLayer(std::string_view layerName, std::shared_ptr<DisplayObject> object) {
    if (Sprite* layer = getLayer(layerName))
        layer->addChild(std::move(object));
    else
        logWarning("The board has no layer \"{}\"", layerName);
}

Sprite* GameContainer::getLayer(std::string_view layerName) const {
    const auto found = layers_.find(layerName);
    return found == layers_.end() ? nullptr : found->second;
}

} // namespace tormalo
