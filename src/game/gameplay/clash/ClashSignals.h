#pragma once
/// The duel for the ball.

#include "framework/context/Signal.h"
#include "framework/entities/Node.h"

namespace tormalo {

struct PlayerNode;

struct ClashModeVO {
    /// The attacker.
    Handle<PlayerNode> currentPlayer;
    /// The defender.
    Handle<PlayerNode> targetPlayer;
};

/// The attacker begins his last step.
struct PreparePlayerGetsIntoClashSignal : Signal<ClashModeVO> {};

/// The two stand on one cell. They clash if the defender holds the ball.
struct PlayerGetsIntoClashSignal : Signal<ClashModeVO> {};

struct ClashFinishedVO {
    int attackerId;
    int defenderId;
    bool attackerWins;
};
struct ClashFinishedSignal : Signal<ClashFinishedVO> {};

/// Asks for the role icons to show who could take the ball off its holder.
struct UpdateClashComparisonSignal : Signal<> {};

} // namespace tormalo
