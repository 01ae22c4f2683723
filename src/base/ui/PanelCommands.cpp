/*
 * Keeps shown panels in a dictionary, so that closing needs only the name; popups bypass it.
 */
#include "base/ui/PanelCommands.h"

#include "base/ui/BaseUiView.h"

namespace tormalo {

void ShowPanelCommand::execute() {
    panels.panelDict[std::string(panel.name)] = panel.view;
    addToLayer.dispatch({panel.layer, panel.view});
}

void ClosePanelCommand::execute() {
    // An unknown name gives an empty node, and nothing happens.
    if (const auto closed = panels.panelDict.extract(std::string(panel.name)))
        closed.mapped()->removeFromParent();
}

void ShowPopupCommand::execute() {
    popupManager.addPopup(popup.view);
}

} // namespace tormalo
