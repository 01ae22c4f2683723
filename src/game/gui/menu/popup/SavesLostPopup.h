#pragma once
/// Tells the player, once a run, that the game cannot keep what is played, or could not read what it kept.

#include "base/localStorage/ILocalStorageService.h"
#include "base/ui/PanelSignals.h"
#include "game/backend/GameBackendModel.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// Whether this run has told the player. Nothing of it is stored, since nothing can be.
struct SavesLostModel {
    bool wasTold = false;
    bool wasToldOfDamage = false;
};

/// Waits for the next screen after a lost save, so that a match is not interrupted. The progress on the screen stays
/// as it is, and every later save tries again.
struct ShowSavesLostPopupCommand {
    const ILocalStorageService& storage;
    SavesLostModel& model;
    ShowPopupSignal& showPopup;

    void execute();
};

/// Says where the saves that could not be read were kept aside, at the next screen, unless the backend's copy of the
/// progress has come in their place: then the stars are back, and the log says the rest.
struct ShowSavesDamagedPopupCommand {
    const ILocalStorageService& storage;
    const GameBackendModel& backend;
    SavesLostModel& model;
    ShowPopupSignal& showPopup;

    void execute();
};

} // namespace tormalo
