#pragma once
/// The game's commands that belong to no one feature.

#include "base/loading/LoadingScreen.h"
#include "framework/context/CommandMap.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// The last step of the start-up: waits until the splash has had its time.
struct StartGameCommand {
    const Device& device;
    CommandMap& commands;
    RemoveLoadingScreenSignal& removeLoadingScreen;

    void execute();
};

/// Opens the first screen under the splash. A player who is new to the game is led into the tutorial.
struct ShowFirstScreenCommand {
    const SessionStatsModel& sessionStats;
    const StarsModel& stars;
    ShowMenuScreenSignal& showMenuScreen;

    void execute();
};

/// Menus move again after the background even while a match stays paused.
struct GameActivateCommand {
    void execute();
};

} // namespace tormalo
