#pragma once
/// What a footballer is, and what may happen to him and the ball.

#include "framework/util/EnumNames.h"

namespace tormalo {

/// The names are also those of the two rigs.
enum class RoleEnum { KEEPER, FIELD_PLAYER };
constexpr auto namesOf(RoleEnum) {
    return enumNames("Keeper", "FieldPlayer");
}

/// The names are keys of the saved mission counters. How far each moves is `RulesModel::moves`.
enum class RolePositionEnum { KEEPER, ATTACKER, DEFENDER };
constexpr auto namesOf(RolePositionEnum) {
    return enumNames("KEEPER", "ATTACKER", "DEFENDER");
}

/// How a player came to hold the ball.
enum class GetBallEnum {
    TAKE,                     ///< He walked onto the loose ball.
    ALLUDED,                  ///< It was kicked to him.
    WON,                      ///< He won a clash.
    PENALTY_SHOT_PREPARATION, ///< He walked up to the penalty spot.
};

/// The outcome of a kick.
enum class ShootResultEnum {
    HIT_TARGET,       ///< A pass reached the aimed cell.
    HIT_TARGET_GOAL,  ///< A shot reached the aimed cell of the goal; once the keeper has had his chance, a goal.
    HIT_TARGET_CATCH, ///< The keeper caught the shot.
    MISS_PASS,        ///< A pass came down beside the aimed cell.
    MISS_SHOT,        ///< A shot came down beside the aimed cell.
    TO_OTHER_TEAM,    ///< A field player of the other team stood alone on the aimed cell.
    INTERCEPTED,      ///< A field player of the other team took the ball on its way.
};

} // namespace tormalo
