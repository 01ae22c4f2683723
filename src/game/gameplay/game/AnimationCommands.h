#pragma once
/// Lets a team cheer or mourn, and players look at the ball.

#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/game/AnimationSignals.h"

namespace tormalo {

struct TeamAnimationCommand {
    const TeamAnimationVO& animation;
    const PlayerEntityModel& players;

    void execute();
};

struct RotatePlayersToBallCommand {
    const RotatePlayersToBallVO& request;
    const PlayerEntityModel& players;
    const BallEntityModel& balls;

    void execute();
};

} // namespace tormalo
