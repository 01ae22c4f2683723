/*
 * The commands hold references to their request and collaborators, and showing and closing meet in
 * the one `PanelModel`.
 */
#pragma once
/// Opens and closes panels, and opens popups.

#include "base/ui/PanelSignals.h"
#include "framework/controls/PopupManager.h"
#include "framework/util/Strings.h"

namespace tormalo {

struct PanelModel {
    // An entry shares ownership of its view until the panel is closed or its name reused.
    StringMap<std::shared_ptr<BaseUiView>> panelDict;
};

struct ShowPanelCommand {
    const ShowPanelVO& panel;
    PanelModel& panels;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ClosePanelCommand {
    const ClosePanelVO& panel;
    PanelModel& panels;

    void execute();
};

struct ShowPopupCommand {
    const ShowPopupVO& popup;
    PopupManager& popupManager;

    void execute();
};

} // namespace tormalo
