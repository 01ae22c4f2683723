#pragma once
/// The flights that follow a kick, the shot at goal with its goal, and the end of every kick.

#include "game/gameplay/game/AnimationSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"
#include "game/gameplay/shoot/BallFlight.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/gui/match/MatchSceneSignals.h"

namespace tormalo {

/// A pass, or any kick that has gone astray. The receiver gets ready half a second before the ball arrives.
struct ShootIntoFieldCommand {
    const ShootBallVO& shot;
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    const BallFlight& flight;
    ShootFinishedSignal& shootFinished;
    ShowSelectablePlayerSignal& showSelectablePlayer;

    void execute();

private:
    void prepareReceiver(PlayerNode& receiver, double seconds) const;
};

/// The keeper dives to the aimed cell either way. The draw decides whether the ball ends in his hands or in the net.
struct ShootAtGoalCommand {
    const ShootBallVO& shot;
    MatchModel& match;
    const ShootRulesModel& shootRules;
    const PlayerEntityModel& players;
    const BallFlight& flight;
    UserInteractionModel& interaction;
    TeamAnimationSignal& teamAnimation;
    GoalShootSignal& goalShoot;
    ShootFinishedSignal& shootFinished;
    PlayerActionSignal& playerAction;
    ShowSelectablePlayerSignal& showSelectablePlayer;
    ShowGoalScreenSignal& showGoalScreen;

    void execute();
};

/// The ball is back among the things on the pitch, and the kick is reported as over.
struct ShootFinishedCommand {
    const ShootBallVO& shot;
    const PlayerEntityModel& players;
    const BallFlight& flight;
    UserInteractionModel& interaction;
    RotatePlayersToBallSignal& rotatePlayersToBall;
    PlayerActionSignal& playerAction;

    void execute();
};

/// The side that conceded plays on.
struct GoalShootCommand {
    const GoalShootVO& goal;
    MatchModel& match;

    void execute();
};

/// Everybody goes back for the restart, unless the goal came on the last unit of the period, which then ends.
struct AfterGoalCelebrationCommand {
    const MatchModel& match;
    const PlayerEntityModel& players;
    ResetBallSignal& resetBall;
    ReturnToStartPositionsSignal& returnToStartPositions;
    CheckTimeCountSignal& checkTimeCount;

    void execute();
};

} // namespace tormalo
