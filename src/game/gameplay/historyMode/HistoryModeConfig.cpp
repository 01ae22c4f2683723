/*
 * Registers the event list and the saga map as single shared objects, and ties four signals to the
 * commands that save progress and that start, settle and leave a history match.
 */
#include "game/gameplay/historyMode/HistoryModeConfig.h"

#include "game/gameplay/historyMode/HistoryModeDataCommands.h"
#include "game/gameplay/historyMode/HistoryModeMatchCommands.h"
#include "game/gameplay/sagamap/SagamapModel.h"

namespace tormalo {

void HistoryModeConfig::configure() {
    injector.mapSingleton<HistoryModeModel>();
    injector.mapSingleton<SagamapModel>();

    commands.map<SaveHistoryModeProgressSignal, SaveHistoryModeProgressCommand>();
    commands.map<StartHistoryMatchSignal, StartHistoryMatchCommand>();
    commands.map<MatchDecidedSignal, KeepHistoryMatchResultCommand>();
    commands.map<EndHistoryMatchSignal, EndHistoryMatchCommand>();
}

} // namespace tormalo
