#pragma once
/// Requests to walk. Whoever sends one has made sure that the target is in the player's move list.

#include "base/engine/HexCoordinates.h"
#include "framework/context/Signal.h"
#include "framework/entities/Node.h"

namespace tormalo {

struct PlayerNode;

struct MovePlayerVO {
    CubePos target;
    Handle<PlayerNode> playerNode;
};
struct MovePlayerSignal : Signal<MovePlayerVO> {};

/// The loser of a clash steps back.
struct BackstepMovePlayerSignal : Signal<MovePlayerVO> {};

struct AttackMovePlayerVO {
    Handle<PlayerNode> defenderPlayerNode;
    Handle<PlayerNode> attackerPlayerNode;
};
struct AttackMovePlayerSignal : Signal<AttackMovePlayerVO> {};

/// A player has arrived from a plain move or from a walk that is no action.
struct MoveFinishedSignal : Signal<> {};

} // namespace tormalo
