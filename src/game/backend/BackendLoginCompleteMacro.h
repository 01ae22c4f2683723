#pragma once
/// What follows a backend login: the server's progress is fetched, settled against the local save, and the winner
/// is uploaded or kept.

#include "base/backend/PlayFabCommands.h"
#include "game/backend/BackendSyncCommands.h"
#include "game/gui/blocker/UiBlocker.h"

namespace tormalo {

// clang-format off
using BackendLoginCompleteSteps = Sequence<
    ShowUiBlockerCommand,
    StoreLocalStarCountCommand,
    GetInitialUserDataCommand,
    StoreServerStarCountCommand,
    HandleAccountDataDifferencesCommand,
    Guarded<CurrentStateUploadToBackendCommand, IsUploadPendingGuard>,
    SaveStarsStatisticStepCommand,
    HideUiBlockerCommand>;
// clang-format on

/// Ends with `BackendDataInitializedSignal`, true when every step succeeded.
struct BackendLoginCompleteMacro {
    static void run(Injector& injector, const Done& done) {
        BackendLoginCompleteSteps::run(injector, [&injector, done](bool success) {
            injector.get<BackendDataInitializedSignal>().dispatch(success);
            if (done)
                done(success);
        });
    }
};

} // namespace tormalo
