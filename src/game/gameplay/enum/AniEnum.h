#pragma once
/// The animations of the footballers' rigs.

#include "framework/util/EnumNames.h"

namespace tormalo {

enum class AniEnum {
    CLASH,
    CLASH_LOST,
    RUN,
    RUN_SLIDE,
    KICK,
    IDLE_WITH_BALL,
    IDLE,
    IDLE_SAD,
    IDLE_ATTENTION,
    IDLE_CHEER,
    IDLE_BLOCK_POSSIBLE,
    IDLE_TROPHY, ///< Only a prefix: the type of a history event follows, in lower case.
    IDLE_BLOCK_FOOT,
    IDLE_BLOCK_BREAST,
    IDLE_CATCH,
};
constexpr auto namesOf(AniEnum) {
    return enumNames("clash", "clash_lost", "run", "run_slide", "kick", "idle_ball", "idle", "idle_sad",
                     "idle_attention", "idle_cheer", "idle_block_possible", "idle_troph_", "idle_block_foot",
                     "idle_block_breast", "idle_catch");
}

} // namespace tormalo
