/*
 * Fills the model with the configured events, lays loaded progress over them and writes that
 * progress out again; events must be parsed first, because saved progress finds its event by id.
 */
#include "game/gameplay/historyMode/HistoryModeDataCommands.h"

#include "base/assets/Assets.h"
#include "game/gameplay/historyMode/HistoryModeParser.h"

namespace tormalo {

void ParseHistoryModeConfigurationCommand::execute() {
    model.events = parseHistoryEvents(Assets::xml("HistoryModeConfig"), teams);
}

void ParseHistoryModeProgressCommand::execute() {
    if (data)
        model.setPersistenceDataVO(*data);
    else
        model.initEmpty();
    // Needed in both cases: `initEmpty` leaves even the first event locked.
    model.openEarnedEvents();
    dataUpdated.dispatch();
}

void SaveHistoryModeProgressCommand::execute() {
    const HistoryModeProgressVO progress = model.getPersistenceDataVO();
    storage.saveObject(HistoryModeProgressVO::ITEM_ID, progress);
    upload.dispatch({PersistentItem(progress)});
    saveStarsStatistic.dispatch();
}

} // namespace tormalo
