/*
 * Puts views on the layers that `LayerModel` holds and takes them off; clearing empties a layer
 * but keeps its sprite.
 */
#include "base/layer/LayerCommands.h"

namespace tormalo {

void AddToLayerCommand::execute() {
    Sprite& layer = layers.getLayer(request.layerName);
    if (request.view->parent() != &layer)
        layer.addChild(request.view);
}

void ClearLayerCommand::execute() {
    layers.getLayer(layerName).removeChildren();
}

void ClearAllLayerCommand::execute() {
    for (const auto& layer : layers.getAllLayer())
        layer->removeChildren();
}

} // namespace tormalo
