#pragma once
/// Reads the missions, loads and saves their counters, and turns counters into stars.

#include "base/backend/PersistentData.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/tracking/TrackingSignals.h"
#include "framework/util/Xml.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/stars/StarsSignals.h"

namespace tormalo {

/// Throws an error with the file, the line and the fault when the document is malformed.
std::vector<MissionVO> parseMissions(const XmlElement& missionsConfig);

struct ParseMissionConfigurationCommand {
    MissionsModel& model;

    void execute();
};

/// Earlier versions saved each group of counters on its own. Gathers them into today's one item, once.
struct LegacyLoadMissionCountsCommand {
    ILocalStorageService& storage;

    void execute();
};

/// Takes over the counters of a save, from the device or the backend; without any, they start from nothing.
struct ParseMissionCountsCommand {
    const std::optional<MissionCountsVO>& data;
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;

    void execute();
};

struct UpdateMissionProgressCommand {
    const bool& isInitialCheck;
    MissionsModel& model;
    MissionHasProgressSignal& hasProgress;

    void execute();
};

struct MissionHasProgressCommand {
    const MissionVO& mission;
    TrackEventSignal& trackEvent;

    void execute();
};

/// The device comes first, so that its save is complete even if the upload never happens.
struct SaveMissionCountsCommand {
    const MissionsModel& model;
    ILocalStorageService& storage;
    SavePersistentDataSignal& upload;
    SaveStarsStatisticSignal& saveStarsStatistic;

    void execute();
};

struct KeepMissionCountsCommand {
    const MissionsModel& model;
    ILocalStorageService& storage;

    void execute() { storage.saveObject(MissionCountsVO::ITEM_ID, model.lifetimeCounts); }
};

} // namespace tormalo
