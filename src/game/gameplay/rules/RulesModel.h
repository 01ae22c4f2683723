#pragma once
/// The numbers of the rules, as the rules file gives them. Only the tutorial changes any after start-up.

#include "game/gameplay/enum/PlayerEnums.h"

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

    /// The move radius of a position, in cells.
    int moves(RolePositionEnum position) const {
        if (position == RolePositionEnum::KEEPER)
            return keeperMoveFields;
        return position == RolePositionEnum::ATTACKER ? attackerMoveFields : defenderMoveFields;
    }
};

} // namespace tormalo
