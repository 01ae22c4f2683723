/*
 * Registers the session model as a single shared instance and ties the save signal to a command
 * that writes that instance's record to local storage, as it stands at the moment of the dispatch.
 */
#include "game/application/sessionStats/SessionStatsConfig.h"

#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "platform/Device.h"

namespace tormalo {
namespace {

struct SaveSessionStatsCommand {
    const SessionStatsModel& sessionStats;
    ILocalStorageService& storage;

    void execute() { storage.saveObject(LocalStorage::SESSION_STATS, sessionStats.sessionStatsVO); }
};

} // namespace

void SessionStatsConfig::configure() {
    injector.mapSingleton<SessionStatsModel>();
    commands.map<SaveSessionStatsSignal, SaveSessionStatsCommand>();
}

} // namespace tormalo
