#pragma once
/// Ties the running match to the tutorial: what the board shows decides which teaching starts, the player's choices
/// move the highlight on, and the events that follow complete the teachings. The clock and the goals loosen the
/// rigging.
///
/// They are mapped only while the tutorial runs, and so run after every command that the configs mapped on the same
/// signal: they see the board, the score and the kick's result as those commands have left them.

#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/ai/AiSituationAnalyzer.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/tracking/GameTrackingSignals.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

/// It is the turn of the tutorial's human team.
struct IsTutorialTurnGuard {
    const TutorialModel& tutorial;
    const MatchModel& match;

    bool approve() const { return match.activeTeam() && match.activeTeam()->id == tutorial.teamId; }
};

/// The connectors that act only in the player's own turns.
template <class Connector>
using ATutorialConnectorCommand = Guarded<Connector, IsTutorialTurnGuard>;

/// Ends a teaching that can no longer be carried out: when no cell that takes taps holds a player who may be picked,
/// nor is a target of the one who is picked, as after a goal or half-time has moved everybody, or a turn of the
/// computer's has taken away what was to be shown, the player would have no tap left that acts.
struct StuckTeachingCheck {
    const TutorialModel& tutorial;
    const UserInteractionModel& interaction;
    const PlayerEntityModel& players;
    const MoveRulesModel& moveRules;
    const ShootRulesModel& shootRules;
    MarkTeachingCompleteSignal& markTeachingComplete;

    /// Says whether it did. The completion shows the selectable players again, which lets the next teaching start.
    bool completeStuckTeaching() const;

private:
    bool canActOn(CubePos cell) const;
};

/// Starts the first teaching that the board now offers, once a teaching that is stuck has been ended.
struct TutorialShowSelectablePlayerCommand {
    const TutorialModel& tutorial;
    const PlayerEntityModel& players;
    const AiSituationAnalyzer& analyzer;
    const MatchModel& match;
    const StuckTeachingCheck& stuck;
    StartTeachingSignal& startTeaching;

    void execute();

private:
    bool ask(std::string_view teaching);
};

/// Moves the light from the player who was picked to his target, with the second hint. A teaching that finds no
/// target for him is over.
struct TutorialPlayerSelectedCommand {
    const TutorialModel& tutorial;
    const PlayerEntityModel& players;
    const AiSituationAnalyzer& analyzer;
    const StuckTeachingCheck& stuck;
    ShowBallSpotlightSignal& showBallSpotlight;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowPositionSpotlightSignal& showPositionSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();

private:
    void highlightTarget(const PlayerNode& selected);
};

/// Asks to complete these teachings, in this order. Only the one that is active is completed.
template <const std::string_view&... TEACHINGS>
struct TutorialCompletingCommand {
    MarkTeachingCompleteSignal& markTeachingComplete;

    void execute() { (markTeachingComplete.dispatch(std::string(TEACHINGS)), ...); }
};

using TutorialPlayerGotBallCommand = TutorialCompletingCommand<TutorialTeachings::GET_BALL>;
using TutorialMoveFinishedCommand =
    TutorialCompletingCommand<TutorialTeachings::MOVE_FORWARD, TutorialTeachings::MOVE_NEAR_BALL>;
using TutorialKickBallCommand =
    TutorialCompletingCommand<TutorialTeachings::SHOOT_ON_GOAL, TutorialTeachings::PASS_BALL_FORWARD,
                              TutorialTeachings::KEEPER_HAS_BALL>;
/// Whoever won the clash.
using TutorialClashFinishedCommand = TutorialCompletingCommand<TutorialTeachings::GET_BALL_WITH_CLASH>;

/// The light goes as soon as the walk begins; the hint and the limit on taps stay until the teaching completes.
struct TutorialMovePlayerCommand {
    RemoveSpotlightSignal& removeSpotlight;

    void execute() { removeSpotlight.dispatch(); }
};

/// Tracks the tutorial's minutes. From the second half on the match is fair, and the tutorial is over for good.
struct TutorialTimeCountChangedCommand {
    const int& timeCount;
    MatchModel& match;
    RulesModel& rules;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    TrackTutorialStepSignal& trackTutorialStep;

    void execute();
};

/// A failed kick of the player's team holds the game while the trainer explains it.
struct TutorialShootFinishedCommand {
    const ShootBallVO& kick;
    const TutorialModel& tutorial;
    const MatchModel& match;
    const PlayerEntityModel& players;
    PauseGameSignal& pauseGame;
    StartTeachingSignal& startTeaching;

    void execute();
};

/// The home side keeps its advantage until it leads by two goals, and gets it back when the lead shrinks again.
struct TutorialGoalShootCommand {
    MatchModel& match;

    void execute();
};

/// The connectors, in the order in which they are mapped.
namespace TutorialConnectors {
void map(CommandMap& commands);
void unmap(CommandMap& commands);
} // namespace TutorialConnectors

} // namespace tormalo
