#pragma once
/// The step of the start-up that makes the screens ready to be shown.

#include "base/layer/LayerSignals.h"
#include "framework/controls/PopupManager.h"

namespace tormalo {

struct InitScreensCommand {
    AddToLayerSignal& addToLayer;
    PopupManager& popupManager;

    void execute();
};

} // namespace tormalo
