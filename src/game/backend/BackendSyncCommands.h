#pragma once
/// Settles the local save against the backend's records once the start-up has logged in, and reads records whenever
/// they arrive.

#include "base/backend/PlayFabService.h"
#include "base/localStorage/ILocalStorageService.h"
#include "framework/context/CommandMap.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/stars/StarsSignals.h"
#include "game/gui/blocker/UiBlocker.h"

namespace tormalo {

/// The end of the settling, with whether every step of it succeeded. The leaderboard waits for it.
struct BackendDataInitializedSignal : Signal<bool> {};

struct BackendDataInitializedCommand {
    void execute() {}
};

/// A record holds at most this much once unpacked; anything bigger is damaged or hostile.
inline constexpr std::size_t MAX_RECORD_BYTES = 4 << 20;

/// The server's counters take the place of the local ones with what a running match has counted so far on top, since
/// the player has seen it count.
struct BackendDataUpdatedCommand {
    const BackendDataVO& update;
    MissionsModel& missions;
    UpdateMissionProgressSignal& updateProgress;
    CommandMap& commands;

    void execute();
};

struct StoreLocalStarCountCommand {
    const StarsModel& stars;
    GameBackendModel& backend;

    void execute() { backend.localStars = stars.getTotalStars(); }
};

/// Fetches the server's records. The local total is taken again just before they arrive, since the player may have
/// played on meanwhile when they come late.
struct GetInitialUserDataCommand {
    PlayFabService& service;
    const StarsModel& stars;
    const MissionsModel& missions;
    GameBackendModel& backend;

    void execute(Done done);
};

struct StoreServerStarCountCommand {
    const StarsModel& stars;
    GameBackendModel& backend;

    void execute() { backend.serverStars = stars.getTotalStars(); }
};

/// Decides whether the local save or the server's progress wins; a tie goes to the server unless the local save has
/// changed since its last confirmed upload. Nothing is decided when the server's records could not be read: the local
/// save, its tag and the server's progress all stay as they are.
struct HandleAccountDataDifferencesCommand {
    GameBackendModel& backend;
    const PlayFabService& service;
    CommandMap& commands;

    void execute();
};

struct IsUploadPendingGuard {
    const GameBackendModel& backend;

    bool approve() const { return backend.isUploadPending; }
};

/// Sends the whole progress, and ends with the first answer, whatever it says.
struct CurrentStateUploadToBackendCommand {
    const HistoryModeModel& historyMode;
    const MissionsModel& missions;
    SavePersistentDataSignal& upload;
    BackendDataUpdatedSignal& dataUpdated;
    BackendErrorSignal& errors;
    GameBackendModel& backend;

    void execute(Done done);
};

/// Keeps the models' progress on the device, as that of the account logged in now. The embedded backend's account is
/// this installation's alone, so its saves stay untagged. Local progress that it replaces is set aside, not lost.
struct CurrentStateSaveLocalCommand {
    const HistoryModeModel& historyMode;
    const MissionsModel& missions;
    ILocalStorageService& storage;
    GameBackendModel& backend;
    PlayFabService& service;

    void execute();
};

/// Posts the star total to the two statistics: "stars" only for players tied to the social network, "starsglobal"
/// only once there are stars. It runs before the star counter is told.
struct PostStarsStatisticCommand {
    const StarsModel& stars;
    PlayFabService& service;

    void execute();
};

/// A step that posts the total and refreshes the counter, as every save does.
struct SaveStarsStatisticStepCommand {
    SaveStarsStatisticSignal& saveStarsStatistic;

    void execute() { saveStarsStatistic.dispatch(); }
};

/// After a backend login with the social network: another account's progress is settled like the start-up's, and
/// the leaderboard hears of the end either way. The blocker of the social login comes down at the end.
struct BackendSocialLoginCommand {
    const BackendSocialLoginVO& login;
    BackendDataInitializedSignal& dataInitialized;
    SaveStarsStatisticSignal& saveStarsStatistic;
    HideUiBlockerSignal& hideUiBlocker;
    Injector& injector;

    void execute();
};

} // namespace tormalo
