#pragma once
/// The vocabulary of a match as a whole. The names reach files, saves and analytics, so they must never change.

#include "framework/util/EnumNames.h"

namespace tormalo {

enum class GameModeEnum {
    TOURNAMENT,
    SKIRMISH,
    HOTSEAT,
    AIVSAI,
    TUTORIAL,
    PENALTY_SHOOT_OUT_AI,
    PENALTY_SHOOT_OUT_HOTSEAT,
    HISTORY_MODE,
};
constexpr auto namesOf(GameModeEnum) {
    return enumNames("TOURNAMENT", "SKIRMISH", "HOTSEAT", "AIVSAI", "TUTORIAL", "PENALTY_SHOOT_OUT_AI",
                     "PENALTY_SHOOT_OUT_HOTSEAT", "HISTORY_MODE");
}

/// The periods of a match, in the order in which they are played.
enum class MatchStateEnum { REGULAR_FIRST, REGULAR_SECOND, EXTRA_FIRST, EXTRA_SECOND, PENALTY_SHOOT_OUT, GAME_OVER };
constexpr auto namesOf(MatchStateEnum) {
    return enumNames("REGULAR_FIRST", "REGULAR_SECOND", "EXTRA_FIRST", "EXTRA_SECOND", "PENELITY_SHOOT_OUT",
                     "GAME_OVER");
}

/// The text key of a period's label; `GAME_OVER` has none.
constexpr std::string_view locaID(MatchStateEnum state) {
    return enumNames("FIRST_HALFTIME", "SECOND_HALFTIME", "EXTRA_TIME", "SECOND_EXTRA_TIME", "PENALTY_SHOOT_OUT", "")
        .at(static_cast<std::size_t>(state));
}

/// The half of the board whose goal a team defends.
enum class SideEnum { LEFT, RIGHT };
constexpr auto namesOf(SideEnum) {
    return enumNames("left", "right");
}

constexpr SideEnum opposite(SideEnum side) {
    return side == SideEnum::LEFT ? SideEnum::RIGHT : SideEnum::LEFT;
}

/// Where a side's figures face, which is towards the goal they attack: 1 is right, -1 is left.
constexpr int mirrorValue(SideEnum side) {
    return side == SideEnum::LEFT ? 1 : -1;
}

/// The priority of a side's figures in the depth sort.
constexpr int sortValue(SideEnum side) {
    return side == SideEnum::LEFT ? 1 : 2;
}

enum class OriginEnum { HOME, GUEST };
constexpr auto namesOf(OriginEnum) {
    return enumNames("home", "guest");
}

constexpr OriginEnum opposite(OriginEnum origin) {
    return origin == OriginEnum::HOME ? OriginEnum::GUEST : OriginEnum::HOME;
}

enum class PlayerControllerEnum { HUMAN, AI };

enum class EndMatchReasonEnum { REGULAR, ABORT };
constexpr auto namesOf(EndMatchReasonEnum) {
    return enumNames("REGULAR", "ABORT");
}

} // namespace tormalo
