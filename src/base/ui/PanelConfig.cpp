/*
 * Maps the model as a singleton, so that showing and closing work on the same dictionary.
 */
#include "base/ui/PanelConfig.h"

#include "base/ui/PanelCommands.h"

namespace tormalo {

void PanelConfig::configure() {
    injector.mapSingleton<PanelModel>();
    injector.mapSingleton<PopupManager>();

    commands.map<ShowPanelSignal, ShowPanelCommand>();
    commands.map<ClosePanelSignal, ClosePanelCommand>();
}

} // namespace tormalo
