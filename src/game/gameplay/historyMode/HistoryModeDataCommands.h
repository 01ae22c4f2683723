#pragma once
/// Reads the history events, and loads and saves their progress.

#include "base/backend/PersistentData.h"
#include "base/localStorage/ILocalStorageService.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/stars/StarsSignals.h"

namespace tormalo {

struct ParseHistoryModeConfigurationCommand {
    const FootballTeamModel& teams;
    HistoryModeModel& model;

    void execute();
};

/// Takes over the progress of a save, from the device or the backend; without any, it starts from nothing.
struct ParseHistoryModeProgressCommand {
    const std::optional<HistoryModeProgressVO>& data;
    HistoryModeModel& model;
    HistoryModeDataUpdatedSignal& dataUpdated;

    void execute();
};

/// The device comes first, so that its save is complete even if the upload never happens.
struct SaveHistoryModeProgressCommand {
    const HistoryModeModel& model;
    ILocalStorageService& storage;
    SavePersistentDataSignal& upload;
    SaveStarsStatisticSignal& saveStarsStatistic;

    void execute();
};

} // namespace tormalo
