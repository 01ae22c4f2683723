#pragma once
/// The numbers of the rules, as the rules file gives them. Only the tutorial changes any after start-up.

#include "game/gameplay/enum/PlayerEnums.h"

#include <algorithm>
#include <vector>

namespace tormalo {

/// What makes one unit of match time pass.
enum class TimeCountEnum { TURNS, ACTIONS };
constexpr auto namesOf(TimeCountEnum) {
    return enumNames("Turns", "Actions");
}

/// A field player moves to the cells at exactly his radius, or to all within it.
enum class PlayerMoveModeEnum { RING, AREA };
constexpr auto namesOf(PlayerMoveModeEnum) {
    return enumNames("Ring", "Area");
}

/// A kick reaches the cells at its radius and one beyond, or all within it.
enum class PlayerShootModeEnum { RING, AREA };
constexpr auto namesOf(PlayerShootModeEnum) {
    return enumNames("Ring", "Area");
}

struct RulesModel {
    int actionsPerTurn = 0;
    TimeCountEnum timeCountMode = TimeCountEnum::ACTIONS;
    int unitsPerHalfTime = 0;
    int unitsPerExtraTime = 0;

    int keeperMoveFields = 0;
    int defenderMoveFields = 0;
    int attackerMoveFields = 0;
    PlayerMoveModeEnum playerMoveMode = PlayerMoveModeEnum::AREA;

    int playerShootFields = 0;
    int keeperShootFields = 0;
    PlayerShootModeEnum shootMode = PlayerShootModeEnum::AREA;

    /// The share of his shot accuracy that a shooter brings to bear from 1, 2, ... cells: one for each distance that a
    /// kick can reach.
    std::vector<double> shotAccuracyByDistance;

    /// Percent of the kicker's own accuracy, for each cell that a kick is shorter than `playerShootFields`.
    int passAccuracyIncreasePerTile = 0;
    double shootInterceptionClashFactor = 0;
    double passInterceptionClashFactor = 0;

    /// These three enter the players' stats when the figures are made; a later change does not reach a running match.
    double globalClashPowerModifier = 1;
    double globalAccuracyShotModifier = 1;
    double globalAccuracyPassModifier = 1;

    double globalShootInterceptionModifier = 1;
    double globalPassInterceptionModifier = 1;

    /// The farthest that any kick reaches, in cells: in the ring mode one beyond the radius.
    int longestKick() const {
        return std::max(playerShootFields, keeperShootFields) + (shootMode == PlayerShootModeEnum::RING ? 1 : 0);
    }

    /// The share of `shotAccuracyByDistance` for a shot over this many cells. The rules file has one for every distance
    /// that a kick reaches; a shot from farther, which only a test makes, takes the last.
    double shotAccuracyAt(int distance) const {
        const std::size_t index = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(distance - 1, 0)), 0,
                                                          shotAccuracyByDistance.size() - 1);
        return shotAccuracyByDistance.empty() ? 0 : shotAccuracyByDistance[index];
    }

    /// The move radius of a position, in cells.
    int moves(RolePositionEnum position) const {
        if (position == RolePositionEnum::KEEPER)
            return keeperMoveFields;
        return position == RolePositionEnum::ATTACKER ? attackerMoveFields : defenderMoveFields;
    }
};

} // namespace tormalo
