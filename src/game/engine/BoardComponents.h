#pragma once
/// What makes an entity a footballer, and the markers by which the rules steer him.

#include "game/gameplay/enum/MatchEnums.h"
#include "game/gameplay/enum/PlayerEnums.h"
#include "game/gameplay/game/MoveSignals.h"

#include <algorithm>
#include <vector>

namespace tormalo {

struct PlayerComponent {
    int id;
    int definitionId;
    /// His place in the team's list and in its formation; 0 is the keeper's.
    int formationPosition;
    RoleEnum role;
    RolePositionEnum rolePosition;
};

struct TeamComponent {
    /// The team's match id.
    int id;
    int definitionId;
    SideEnum side;
    OriginEnum origin;
};

/// The cells that a player may walk or kick to.
struct AbstractPositionsComponent {
    /// Where he stood when the list was made.
    CubePos center{};
    std::vector<CubePos> fields{};

    bool isPointOnList(CubePos pos) const { return std::ranges::find(fields, pos) != fields.end(); }
};
struct PossibleMovePositionsComponent : AbstractPositionsComponent {};
struct PossibleShootPositionsComponent : AbstractPositionsComponent {};

} // namespace tormalo
