#pragma once
/// What every kick has in common, whether it goes into the field or at the goal.

#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/game/TurnSignals.h"

namespace tormalo {

struct BallFlight {
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    PlayerActionSignal& playerAction;
    PlayerGetsIntoClashSignal& playerGetsIntoClash;

    /// Sends the ball through the air and returns how many seconds that takes. For the rules it is at once on the cell
    /// that it lies on: its destination, unless another is given.
    double launch(CubePos destination, std::function<void()> onLanded, std::optional<CubePos> lyingOn = {}) const;

    /// Lets the kicker swing, and reports his action.
    void kick(PlayerNode& kicker, CubePos target) const;

    /// Gives the ball to whoever stands on the cell: of several, to the last in board order, and the first attacks him.
    void handOver(CubePos cell) const;

    /// Whether players of both teams stand on the cell, so that a ball which comes down there starts a clash.
    bool isContested(CubePos cell) const;

    /// Puts the ball back among the things that lie on the pitch.
    void ground() const;
};

} // namespace tormalo
