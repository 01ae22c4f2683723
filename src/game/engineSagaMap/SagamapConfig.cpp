/*
 * Registers one shared saga map builder, then ties the signals that open and destroy the detail
 * screen to their commands.
 */
#include "game/engineSagaMap/SagamapConfig.h"

#include "game/gui/historyMode/HistoryModeDetailScreenView.h"

namespace tormalo {

void SagamapConfig::configure() {
    injector.mapSingleton<SagaMapEntityCreator>();

    commands.map<OpenHistoryModeDetailScreenSignal, OpenHistoryModeDetailScreenCommand>();
    commands.map<DestroyHistoryModeDetailScreenSignal, DestroyHistoryModeDetailScreenCommand>();
}

} // namespace tormalo
