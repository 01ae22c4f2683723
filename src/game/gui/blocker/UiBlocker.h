#pragma once
/// The shade with a turning circle that takes all touches while the game waits for a service.

#include "base/layer/LayerSignals.h"

namespace tormalo {

struct ShowUiBlockerSignal : Signal<> {};

/// One hide ends any number of shows.
struct HideUiBlockerSignal : Signal<> {};

struct ShowUiBlockerCommand {
    AddToLayerSignal& addToLayer;

    void execute();
};

struct HideUiBlockerCommand {
    ClearLayerSignal& clearLayer;

    void execute();
};

} // namespace tormalo
