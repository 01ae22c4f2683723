#pragma once
/// Tells the player, once a run, that the game cannot keep what is played.

#include "base/localStorage/ILocalStorageService.h"
#include "base/ui/PanelSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// Whether this run has told the player. Nothing of it is stored, since nothing can be.
struct SavesLostModel {
    bool wasTold = false;
};

/// Waits for the next screen after a lost save, so that a match is not interrupted. The progress on the screen stays
/// as it is, and every later save tries again.
struct ShowSavesLostPopupCommand {
    const ILocalStorageService& storage;
    SavesLostModel& model;
    ShowPopupSignal& showPopup;

    void execute();
};

} // namespace tormalo
