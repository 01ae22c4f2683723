#pragma once
/// Putting views on layers and taking them off.

#include "base/layer/LayerModel.h"

namespace tormalo {

/// Puts the view on top of its layer. A view that is on that layer already keeps its place.
struct AddToLayerCommand {
    const AddToLayerVO& request;
    LayerModel& layers;

    void execute();
};

/// Whoever still holds one of the views may add it again.
struct ClearLayerCommand {
    const LayerConstants& layerName;
    LayerModel& layers;

    void execute();
};

struct ClearAllLayerCommand {
    LayerModel& layers;

    void execute();
};

} // namespace tormalo
