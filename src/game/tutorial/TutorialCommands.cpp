#include "game/tutorial/TutorialCommands.h"

#include "game/gui/constants/GuiConstants.h"
#include "game/tracking/TormaloTrackingEvent.h"
#include "game/tutorial/TutorialConnectors.h"
#include "game/tutorial/TutorialViews.h"

namespace tormalo {
namespace {

using namespace TutorialTeachings;

constexpr int TUTORIAL_HOME_TEAM = 1;
constexpr int TUTORIAL_GUEST_TEAM = 2;
constexpr int TUTORIAL_UNITS_PER_HALF = 30;

/// So that every pass in the first half arrives, whoever plays it.
constexpr double RIGGED_PASS_ACCURACY = 1000;
/// The home side wins every clash and scores with every shot on target, the guests never do.
constexpr double RIGGED_FOR = 100;
constexpr double RIGGED_AGAINST = 0;

/// The social network's own name for a finished tutorial.
constexpr std::string_view TUTORIAL_COMPLETION_EVENT = "fb_mobile_tutorial_completion";

/// The failed kicks pause the game until their teaching's texts have been read.
bool pausesTheGame(const TeachingVO& teaching) {
    return teaching.teachingPhase == TeachingPhaseEnum::PRE &&
           (teaching.name == INTERCEPTION || teaching.name == MISS_PASS || teaching.name == SAVED_SHOT);
}

} // namespace

void ActivateTutorialCommand::execute() {
    tutorial.resetTeachings();
    TutorialConnectors::map(commands);
}

void StartTutorialMatchCommand::execute() {
    markTeachingComplete.dispatch(std::string(INTRODUCTION));

    MatchVO match = builder.build(GameModeEnum::TUTORIAL, {TUTORIAL_HOME_TEAM, PlayerControllerEnum::HUMAN},
                                  {TUTORIAL_GUEST_TEAM, PlayerControllerEnum::AI});
    match.kickoff = OriginEnum::HOME;
    match.unitsPerHalfTime = TUTORIAL_UNITS_PER_HALF;
    match.unitsPerExtraTime = 0;
    match.penaltyShootOut = false;

    trackTutorialStep.dispatch({TormaloTrackingEvent::TUTORIAL_MINUTE_00_MATCH_START, {}});

    rules.globalShootInterceptionModifier = 0;
    rules.globalPassInterceptionModifier = 0;
    rules.globalAccuracyPassModifier = RIGGED_PASS_ACCURACY;

    FootballTeamBoostVO& home = match.homeTeam.teamBoostVO;
    FootballTeamBoostVO& guest = match.guestTeam.teamBoostVO;
    home.goalChanceModifier = RIGGED_FOR;
    guest.goalChanceModifier = RIGGED_AGAINST;
    home.clashAttackChanceModifier = RIGGED_FOR;
    guest.clashAttackChanceModifier = RIGGED_AGAINST;

    tutorial.teamId = match.homeTeam.id;
    initMatch.dispatch(match);
}

void TutorialEndMatchCommand::execute() {
    resetModifiers.dispatch();

    sessionStats.sessionStatsVO.startTutorial = false;
    saveSessionStats.dispatch();

    const ScoreVO& score = end.matchVO.scoreVO;
    TrackingProperties properties{{"result", score.toString()}};
    trackTutorialStep.dispatch({end.endMatchReason == EndMatchReasonEnum::REGULAR
                                    ? TormaloTrackingEvent::TUTORIAL_MINUTE_90_MATCH_END
                                    : TormaloTrackingEvent::TUTORIAL_MATCH_ABORT,
                                std::move(properties)});

    // The trainer may still stand. Its going must not announce the end of a cutscene to a match that is over.
    interaction.reset();
    deactivateTutorial.dispatch();
    facebook.logFacebookAppEvent(TUTORIAL_COMPLETION_EVENT);
}

void DeactivateTutorialCommand::execute() {
    const bool paused = tutorial.activeTeaching && pausesTheGame(*tutorial.activeTeaching);
    tutorial.activeTeaching = nullptr;
    clearTutorialStep.dispatch();
    TutorialConnectors::unmap(commands);
    if (paused)
        resumeGame.dispatch();
}

void ResetTutorialModifiersCommand::execute() {
    rules.globalClashPowerModifier = 1;
    rules.globalAccuracyShotModifier = 1;
    rules.globalAccuracyPassModifier = 1;
    rules.globalShootInterceptionModifier = 1;
    rules.globalPassInterceptionModifier = 1;
}

void StartTeachingCommand::execute() {
    if (!tutorial.isTeachingAllowedToStart(name))
        return;
    tutorial.setActiveTeaching(name);
    TeachingVO& teaching = *tutorial.activeTeaching;
    if (teaching.preTeachingLeft()) {
        addToLayer.dispatch({LayerConstants::TUTORIAL, std::make_shared<TutorialTrainerScreenView>()});
    } else if (teaching.startCommand) {
        teaching.teachingPhase = TeachingPhaseEnum::MAIN;
        teaching.startCommand(commands);
    } else {
        markTeachingComplete.dispatch(name);
    }
}

void MarkTeachingCompleteCommand::execute() {
    if (!tutorial.isTeachingActive(name))
        return;
    if (tutorial.activeTeaching->postTeachingLeft()) {
        tutorial.activeTeaching->teachingPhase = TeachingPhaseEnum::POST;
        addToLayer.dispatch({LayerConstants::TUTORIAL, std::make_shared<TutorialTrainerScreenView>()});
        return;
    }
    // The model comes first: what runs inside the clearing, such as the end of the trainer's cutscene, already finds no
    // teaching active and may start the next.
    tutorial.countTeachingDone(name);
    tutorial.activeTeaching = nullptr;
    interaction.allowedTiles.reset();
    clearTutorialStep.dispatch();
    if (!players.getSelectablePlayers().empty())
        showSelectablePlayer.dispatch();
}

void ClearTutorialStepCommand::execute() {
    interaction.allowedTiles.reset();
    removeSpotlight.dispatch();
    closePanel.dispatch({PanelNames::TUTORIAL_PANEL});
    clearLayer.dispatch(LayerConstants::TUTORIAL);
}

void ShowTutorialPanelCommand::execute() {
    closePanel.dispatch({PanelNames::TUTORIAL_PANEL});
    // The panel covers the screen in design pixels, and places its box itself.
    showPanel.dispatch(
        {PanelNames::TUTORIAL_PANEL, std::make_shared<TutorialPanelView>(panel.text), LayerConstants::TUTORIAL});
}

} // namespace tormalo
