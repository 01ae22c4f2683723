#pragma once
/// What follows a backend login: the server's progress is fetched, settled against the local save, and the winner
/// is uploaded or kept.

#include "base/backend/PlayFabCommands.h"
#include "game/backend/BackendSyncCommands.h"
#include "game/gui/blocker/UiBlocker.h"

namespace tormalo {

// clang-format off
using BackendSettleSteps = Sequence<
    StoreLocalStarCountCommand,
    GetInitialUserDataCommand,
    StoreServerStarCountCommand,
    HandleAccountDataDifferencesCommand,
    Guarded<CurrentStateUploadToBackendCommand, IsUploadPendingGuard>,
    SaveStarsStatisticStepCommand>;
// clang-format on

/// Settles without holding up the player, and ends with `BackendDataInitializedSignal`, true when every step
/// succeeded. Records that could not be fetched are asked for again later, at growing intervals, and settled when
/// they come, so that the run is mirrored after all.
struct BackendSettleMacro {
    static constexpr double FIRST_RETRY_SECONDS = 5;
    static constexpr double LAST_RETRY_SECONDS = 60;

    static void run(Injector& injector, const Done& done);
};

/// The same behind the blocker, for a login that the player waits for.
struct BackendLoginCompleteMacro {
    static void run(Injector& injector, const Done& done) {
        Sequence<ShowUiBlockerCommand, BackendSettleMacro, HideUiBlockerCommand>::run(injector, done);
    }
};

/// The backend's part of the start-up: the login, then the settling. The start-up waits `WAIT_SECONDS` at most for
/// both; whatever has not answered by then goes on behind the home screen, and settles by the same rules when it
/// lands. The splash covers everything meanwhile, so no blocker is needed.
struct BackendStartUpCommand {
    static constexpr double WAIT_SECONDS = 5;

    PlayFabService& service;
    Injector& injector;

    void execute(Done done);
};

} // namespace tormalo
