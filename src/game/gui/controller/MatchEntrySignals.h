#pragma once
/// The ways from the home screen to a match, which all lead through a team selection.

#include "framework/context/Signal.h"
#include "framework/util/EnumNames.h"

namespace tormalo {

enum class MatchType {
    TYPE_ONE_PLAYER,
    TYPE_TWO_PLAYER,
    TYPE_ONE_PLAYER_PENALTY,
    TYPE_TWO_PLAYER_PENALTY,
    TYPE_AI_VS_AI, ///< No button leads to it.
};
constexpr auto namesOf(MatchType) {
    return enumNames("TYPE_ONE_PLAYER", "TYPE_TWO_PLAYER", "TYPE_ONE_PLAYER_PENALTY", "TYPE_TWO_PLAYER_PENALTY",
                     "TYPE_AI_VS_AI");
}

struct OpenStartSingleMatchScreenVO {
    MatchType matchType;
};
struct OpenStartSingleMatchScreenSignal : Signal<OpenStartSingleMatchScreenVO> {};

/// Shows the running tournament, or the team selection for a new one.
struct OpenTournamentScreenSignal : Signal<> {};

} // namespace tormalo
