/*
 * Registers the layer model as a singleton and maps each of the three layer signals to its
 * command.
 */
#include "base/layer/LayerConfig.h"

#include "base/layer/LayerCommands.h"

namespace tormalo {

void LayerConfig::configure() {
    injector.mapSingleton<LayerModel>();

    commands.map<AddToLayerSignal, AddToLayerCommand>();
    commands.map<ClearLayerSignal, ClearLayerCommand>();
    commands.map<ClearAllLayerSignal, ClearAllLayerCommand>();
}

} // namespace tormalo
