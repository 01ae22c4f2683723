#pragma once
/// Brings what is saved on the device into the models.

#include "base/localStorage/ILocalStorageService.h"
#include "framework/context/CommandMap.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"

namespace tormalo {

/// What belongs to this device alone. This start of the application is counted and saved at once.
struct LoadLocalDataCommand {
    ILocalStorageService& storage;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    CommandMap& commands;

    void execute();
};

/// The progress that also lives on the backend, and the account it belongs to.
struct LoadLocalPersistenceDataCommand {
    ILocalStorageService& storage;
    GameBackendModel& backend;
    CommandMap& commands;

    void execute();
};

} // namespace tormalo
