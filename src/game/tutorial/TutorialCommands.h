#pragma once
/// The tutorial's course: switched on by its introduction, its one rigged match, its teachings, and its end for good.

#include "base/facebook/FacebookService.h"
#include "base/ui/PanelSignals.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/tracking/GameTrackingSignals.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

/// Makes every teaching fresh and lets the connectors follow the match, after all that the configs mapped.
struct ActivateTutorialCommand {
    TutorialModel& tutorial;
    CommandMap& commands;

    void execute();
};

/// The start command of the introduction: the first half of the tutorial match is rigged so that the player can only
/// do well. Team 1 plays against the computer's team 2 for two halves of 30 units, with no extra time or shoot-out.
struct StartTutorialMatchCommand {
    const MatchBuilder& builder;
    RulesModel& rules;
    TutorialModel& tutorial;
    MarkTeachingCompleteSignal& markTeachingComplete;
    TrackTutorialStepSignal& trackTutorialStep;
    InitMatchSignal& initMatch;

    void execute();
};

/// However the tutorial match ends, the tutorial is over for good, and nothing of it reaches the next match.
struct TutorialEndMatchCommand {
    const EndMatchVO& end;
    SessionStatsModel& sessionStats;
    UserInteractionModel& interaction;
    FacebookService& facebook;
    ResetTutorialModifiersSignal& resetModifiers;
    SaveSessionStatsSignal& saveSessionStats;
    TrackTutorialStepSignal& trackTutorialStep;
    DeactivateTutorialSignal& deactivateTutorial;

    void execute();
};

/// Takes down what the tutorial shows and unhooks the connectors.
struct DeactivateTutorialCommand {
    TutorialModel& tutorial;
    CommandMap& commands;
    ClearTutorialStepSignal& clearTutorialStep;
    ResumeGameSignal& resumeGame;

    void execute();
};

struct ResetTutorialModifiersCommand {
    RulesModel& rules;

    void execute();
};

/// Opens the trainer with the teaching's texts, if it may start now. A refused start is not remembered.
struct StartTeachingCommand {
    const std::string& name;
    TutorialModel& tutorial;
    CommandMap& commands;
    AddToLayerSignal& addToLayer;
    MarkTeachingCompleteSignal& markTeachingComplete;

    void execute();
};

/// Completes the active teaching, if it is the one named, through its post texts if it has any. Then the board shows
/// who may act, which may start the next teaching.
struct MarkTeachingCompleteCommand {
    const std::string& name;
    TutorialModel& tutorial;
    UserInteractionModel& interaction;
    const PlayerEntityModel& players;
    AddToLayerSignal& addToLayer;
    ClearTutorialStepSignal& clearTutorialStep;
    ShowSelectablePlayerSignal& showSelectablePlayer;

    void execute();
};

struct ClearTutorialStepCommand {
    UserInteractionModel& interaction;
    RemoveSpotlightSignal& removeSpotlight;
    ClosePanelSignal& closePanel;
    ClearLayerSignal& clearLayer;

    void execute();
};

/// At most one hint is shown. The match's top bar gives way to it.
struct ShowTutorialPanelCommand {
    const ShowTutorialPanelVO& panel;
    ClosePanelSignal& closePanel;
    ShowPanelSignal& showPanel;

    void execute();
};

} // namespace tormalo
