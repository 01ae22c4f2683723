#pragma once
/// What makes an entity a footballer, and the markers by which the rules steer him.

#include "base/engine/EngineComponents.h"
#include "game/gameplay/enum/MatchEnums.h"
#include "game/gameplay/enum/PlayerEnums.h"
#include "game/gameplay/game/MoveSignals.h"

#include <algorithm>
#include <optional>
#include <string>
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

struct PlayerIdentityComponent {
    std::string firstName;
    std::string lastName;

    /// Some players go by one name only, which then stands without a space beside it.
    std::string nameString() const {
        return firstName.empty() || lastName.empty() ? firstName + lastName : firstName + " " + lastName;
    }
};

/// His values in this match: the definition's times the modifiers of the rules and the team, at most 100.
struct StatsComponent {
    double clashPower;
    double accuracyShot;
    double accuracyPass;
};

struct TeamComponent {
    /// The team's match id.
    int id;
    int definitionId;
    SideEnum side;
    OriginEnum origin;
};

/// A player's cell at a kick-off, or the ball's.
struct InitialPositionComponent : WorldPositionComponent {
    using WorldPositionComponent::WorldPositionComponent;
};

/// He may be picked for this action.
struct PlayerSelectableComponent {};

/// He is worth picking or playing to: he can reach the ball, or its holder can reach him.
struct PlayerIsUsefulComponent {};

/// A goal cell that the selected player may shoot at, labelled with his chance.
struct GoalChanceComponent {};

/// While a player holds the ball, it lies hidden on his cell.
struct HasBallComponent {
    GetBallEnum getBallBy;
};

/// The three markers below say what the walk under way means, and are taken off on arrival. A walk without any is no
/// action, such as the one back to the start cells.
struct PlayerActionMoveComponent {};

struct PlayerActionAttackMoveComponent {
    AttackMovePlayerVO attackMovePlayerVO;
};

/// Makes a move the backstep of a clash's loser.
struct PlayerLostClashComponent {};

/// The first of the cells nearest to `target`. The search ends early at one that is `nearEnough` steps away.
std::optional<CubePos> nearestCell(const std::vector<CubePos>& cells, CubePos target, int nearEnough);

/// The cells that a player may walk or kick to.
struct AbstractPositionsComponent {
    /// Where he stood when the list was made.
    CubePos center{};
    std::vector<CubePos> fields{};

    bool isPointOnList(CubePos pos) const { return std::ranges::find(fields, pos) != fields.end(); }

    /// The first of the nearest cells. A neighbour of `pos` is near enough and ends the search.
    std::optional<CubePos> getNearestPosToPoint(CubePos pos) const { return nearestCell(fields, pos, 1); }
};
struct PossibleMovePositionsComponent : AbstractPositionsComponent {};
struct PossibleShootPositionsComponent : AbstractPositionsComponent {};

} // namespace tormalo
