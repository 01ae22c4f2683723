/*
 * Puts the tutorial's parts in place for the injector: the shared objects as singletons, the
 * commands that answer its signals, and the mediator of the trainer's screen. Nothing starts here.
 * ActivateTutorialSignal later resets the teachings and hooks the connectors to the match, and
 * DeactivateTutorialSignal unhooks them again.
 */
#include "game/tutorial/TutorialConfig.h"

#include "base/application/ApplicationSignals.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/tutorial/TutorialConnectors.h"
#include "game/tutorial/TutorialSpotlight.h"
#include "game/tutorial/TutorialViews.h"

namespace tormalo {

void TutorialConfig::configure() {
    // One shared instance is essential: StartTeachingCommand sets activeTeaching on it, and
    // MarkTeachingCompleteCommand and the connectors read it later. With a model for each command,
    // a started teaching would never be found active.
    injector.mapSingleton<TutorialModel>();
    injector.mapSingleton<TutorialSpotlight>();
    injector.mapSingleton<StuckTeachingCheck>();

    commands.map<DeactivateTutorialSignal, DeactivateTutorialCommand>();
    commands.map<ActivateTutorialSignal, ActivateTutorialCommand>();
    commands.map<ShowTutorialPanelSignal, ShowTutorialPanelCommand>();
    commands.map<ClearTutorialStepSignal, ClearTutorialStepCommand>();
    commands.map<ShowEngineSpotlightSignal, ShowEngineSpotlightCommand>();
    commands.map<ShowPlayerSpotlightSignal, ShowPlayerSpotlightCommand>();
    commands.map<ShowBallSpotlightSignal, ShowBallSpotlightCommand>();
    commands.map<ShowPositionSpotlightSignal, ShowPositionSpotlightCommand>();
    commands.map<RemoveSpotlightSignal, RemoveSpotlightCommand>();
    // After the board's camera has followed the screen.
    commands.map<AppResizeSignal, PlaceSpotlightCommand>();
    commands.map<MarkTeachingCompleteSignal, MarkTeachingCompleteCommand>();
    commands.map<StartTeachingSignal, StartTeachingCommand>();
    commands.map<ResetTutorialModifiersSignal, ResetTutorialModifiersCommand>();
    commands.map<TutorialEndMatchSignal, TutorialEndMatchCommand>();

    mediators.map<TutorialTrainerScreenView, TutorialTrainerScreenMediator>();
}

} // namespace tormalo
