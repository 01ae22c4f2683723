/*
 * Handles the turning points of the whole program: start, first screen, return from the background
 * and quitting. StartGameCommand launches the rest of the start through the command map. Saving
 * writes to the local storage directly and leaves the upload, the tournament and the statistics to
 * signals.
 */
#include "game/application/GameCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "game/facebook/GameFacebookCommands.h"
#include "game/tracking/TrackingCommands.h"

namespace tormalo {
namespace {

constexpr double SPLASH_SECONDS = 3.5;

} // namespace

void StartGameCommand::execute() {
    // Captures the objects behind the references and not `this`, so a delayed call does not need
    // the command to be still there.
    const auto start = [&commands = commands, &removeLoadingScreen = removeLoadingScreen] {
        commands.execute<TrackGameLoadedCommand>();
        commands.execute<ShowFirstScreenCommand>();
        commands.execute<LogFacebookFinishedLoadingCommand>();
        removeLoadingScreen.dispatch();
    };
    // A start-up that took 2 seconds waits another 1.5; one that took 4 goes on at once.
    if (const double wait = SPLASH_SECONDS - device.secondsSinceLaunch(); wait > 0)
        juggler(JugglerType::DEFAULT).delayCall(wait, start);
    else
        start();
}

void ShowFirstScreenCommand::execute() {
    // Both must hold: a player with a star goes to the home screen even if startTutorial is set.
    const bool isNew = sessionStats.sessionStatsVO.startTutorial && stars.getTotalStars() == 0;
    showMenuScreen.dispatch({isNew ? ScreenConstants::TUTORIAL_INTRODUCTION : ScreenConstants::HOME});
}

void SaveOnQuitCommand::execute() {
    storage.saveObject(HistoryModeProgressVO::ITEM_ID, historyMode.getPersistenceDataVO());
    storage.saveObject(MissionCountsVO::ITEM_ID, missions.lifetimeCounts);
    // One request, so that a backend that answers within the program can take it in the last frame.
    upload.dispatch({PersistentItem(historyMode.getPersistenceDataVO()), PersistentItem(missions.lifetimeCounts)});
    if (tournament.tournamentVO)
        saveTournament.dispatch(*tournament.tournamentVO);
    saveSessionStats.dispatch();
}

void GameActivateCommand::execute() {
    juggler(JugglerType::DEFAULT).paused = false;
    juggler(JugglerType::UI).paused = false;
}

} // namespace tormalo
