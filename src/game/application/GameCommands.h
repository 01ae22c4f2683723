#pragma once
/// The game's commands that belong to no one feature.

#include "base/backend/PersistentData.h"
#include "base/loading/LoadingScreen.h"
#include "base/localStorage/ILocalStorageService.h"
#include "framework/context/CommandMap.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"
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

/// Keeps all that the game holds before the program ends: the progress and the mission counts, with what a running
/// match has added to them, on the device and in one upload; the running tournament; the session's statistics. A
/// match that is still running is left: the next start does not go back into it.
struct SaveOnQuitCommand {
    const HistoryModeModel& historyMode;
    const MissionsModel& missions;
    const TournamentModel& tournament;
    ILocalStorageService& storage;
    SavePersistentDataSignal& upload;
    SaveTournamentSignal& saveTournament;
    SaveSessionStatsSignal& saveSessionStats;

    void execute();
};

/// Menus move again after the background even while a match stays paused.
struct GameActivateCommand {
    void execute();
};

} // namespace tormalo
