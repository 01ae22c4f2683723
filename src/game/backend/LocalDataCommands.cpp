/*
 * Brings what is saved on the device into the models. The second command is also run by the
 * settling, to put the local progress back over the server's.
 */
#include "game/backend/LocalDataCommands.h"

#include "base/localStorage/LocalStorage.h"
#include "game/gameplay/historyMode/HistoryModeDataCommands.h"
#include "game/gameplay/missions/MissionsCommands.h"
#include "game/gameplay/tournament/TournamentCommands.h"

namespace tormalo {

void LoadLocalDataCommand::execute() {
    commands.execute<LoadTournamentCommand>();
    sessionStats.beginSession(storage.loadObject<SessionStatsVO>(LocalStorage::SESSION_STATS));
    // Saved at once, so that this start stays counted.
    saveSessionStats.dispatch();
}

void LoadLocalPersistenceDataCommand::execute() {
    // Without a saved account the tag is reset to none.
    backend.accountInfoVO = storage.loadObject<AccountInfoVO>(AccountInfoVO::ITEM_ID).value_or(AccountInfoVO());
    commands.execute<ParseHistoryModeProgressCommand>(
        storage.loadObject<HistoryModeProgressVO>(HistoryModeProgressVO::ITEM_ID));
    commands.execute<ParseMissionCountsCommand>(storage.loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID));
}

} // namespace tormalo
