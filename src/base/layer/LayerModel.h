#pragma once
/// Owns the containers of the ten layers, which stand at the origin and count in screen pixels.

#include "base/layer/LayerSignals.h"
#include "framework/display/Sprite.h"

namespace tormalo {

class LayerModel {
public:
    LayerModel();

    Sprite& getLayer(LayerConstants name) const { return *layers_[static_cast<std::size_t>(name)]; }

    /// From bottom to top.
    std::span<const std::shared_ptr<Sprite>> getAllLayer() const { return layers_; }

private:
    std::vector<std::shared_ptr<Sprite>> layers_;
};

} // namespace tormalo
