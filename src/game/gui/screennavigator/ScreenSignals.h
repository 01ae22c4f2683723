#pragma once
/// The game's screens, and the only two ways to change between them.

#include "framework/controls/ScreenNavigator.h"
#include "game/gui/controller/MatchEntrySignals.h"

namespace tormalo {

struct HistoryModeEventVO;

enum class ScreenConstants {
    HOME,
    MATCH,
    MATCH_RESULT,
    TUTORIAL_INTRODUCTION,
    HISTORY_MODE,
    HISTORY_MODE_DETAIL,
    TOURNAMENT,
    SELECT_ONE_PLAYER,
    SELECT_TWO_PLAYER,
    MISSIONS,
    LEADERBOARD,
};
constexpr auto namesOf(ScreenConstants) {
    return enumNames("HOME", "MATCH", "MATCH_RESULT", "TUTORIAL_INTRODUCTION", "HISTORY_MODE", "HISTORY_MODE_DETAIL",
                     "TOURNAMENT", "SELECT_ONE_PLAYER", "SELECT_TWO_PLAYER", "MISSIONS", "LEADERBOARD");
}

/// Handed to a screen whose constructor takes it.
struct ScreenProperties {
    MatchType matchType{};                                  ///< For SELECT_TWO_PLAYER.
    const HistoryModeEventVO* historyModeEventVO = nullptr; ///< For HISTORY_MODE_DETAIL.
};

struct ShowMenuScreenVO {
    ScreenConstants screenName;
    ScreenProperties properties{};
    ScreenTransition transition = ScreenTransition::EMPTY;
};
/// Builds the screen anew, even if it is the one that is shown.
struct ShowMenuScreenSignal : Signal<ShowMenuScreenVO> {};

/// Goes back to the screen that was shown when the latest `ShowMenuScreenSignal` came, or else home.
struct ShowLastMenuScreenSignal : Signal<> {};

} // namespace tormalo
