/*
 * Creates one named sprite per `LayerConstants` value, in the order that `getLayer` indexes.
 */
#include "base/layer/LayerModel.h"

namespace tormalo {

LayerModel::LayerModel() {
    for (const LayerConstants name : allOf<LayerConstants>()) {
        layers_.push_back(std::make_shared<Sprite>());
        layers_.back()->name = nameOf(name);
    }
}

} // namespace tormalo
