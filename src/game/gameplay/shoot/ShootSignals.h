#pragma once
/// A kick, from its request to the end of the ball's flight, and the goal that it may be.

#include "game/engine/BoardComponents.h"

namespace tormalo {

struct KickBallVO {
    /// The aimed cell, which the sender has taken from the ball holder's shot list.
    CubePos target;
    int shooterPlayerId;
};
struct KickBallSignal : Signal<KickBallVO> {};

struct ShootBallVO {
    int shooterPlayerId;
    /// The cell where the ball really comes down.
    CubePos target;
    ShootResultEnum shootResult;
};
struct ShootIntoFieldSignal : Signal<ShootBallVO> {};
struct ShootAtGoalSignal : Signal<ShootBallVO> {};

/// The flight is over, and whoever stood on the cell has the ball.
struct ShootFinishedSignal : Signal<ShootBallVO> {};

struct GoalShootVO {
    int timeCount;
    /// The scorer's team and the scorer.
    TeamComponent teamComponent;
    PlayerComponent playerComponent;
    /// In cells.
    int distance;
};

/// The ball is in the net, and the score already counts it.
struct GoalShootSignal : Signal<GoalShootVO> {};

/// The goal banner has gone.
struct AfterGoalCelebrationSignal : Signal<> {};

} // namespace tormalo
