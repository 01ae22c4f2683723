/*
 * Holds the event names as compile-time constants, shared by the code that sends events. Some are
 * chosen in pairs, one for the first time and one for later; others name tutorial steps and serve
 * as the key under which a step is remembered. The views point at string literals, so they stay
 * valid for the whole run and can be passed on without a copy.
 */
#pragma once
/// The fixed names of analytics events. Reports are built on them, so even their misspellings stay.

#include <string_view>

namespace tormalo::TormaloTrackingEvent {

// TrackGameLoadedCommand sends exactly one of these two per run of the command: the second in the
// first session, the first in later ones.
inline constexpr std::string_view GAME_LOADED = "GAME_LOADED";
inline constexpr std::string_view GAME_LOADED_FIRST_TIME = "GAME_LOADED_FIRST_TIME";

// TrackTutorialStepCommand stores the name itself as the mark that a step was sent. A renamed step
// would therefore count as new on an installation that has already sent it.
inline constexpr std::string_view TUTORIAL_MINUTE_00_MATCH_START = "TUTORIAL_MINUTE_00_MATCH_START";
inline constexpr std::string_view TUTORIAL_MINUTE_03 = "TUTORIAL_MINUTE_03";
inline constexpr std::string_view TUTORIAL_MINUTE_10 = "TUTORIAL_MINUTE_10";
inline constexpr std::string_view TUTORIAL_MINUTE_20 = "TUTORIAL_MINUTE_20";
inline constexpr std::string_view TUTORIAL_MINUTE_30 = "TUTORIAL_MINUTE_30";
inline constexpr std::string_view TUTORIAL_MINUTE_46 = "TUTORIAL_MINUTE_46";
inline constexpr std::string_view TUTORIAL_MINUTE_60 = "TUTORIAL_MINUTE_60";
inline constexpr std::string_view TUTORIAL_MINUTE_80 = "TUTORIAL_MINUTE_80";
inline constexpr std::string_view TUTORIAL_MINUTE_89 = "TUTORIAL_MINUTE_89";
inline constexpr std::string_view TUTORIAL_MINUTE_90_MATCH_END = "TUTORIAL_MINUTE_90_MATCH_END";
inline constexpr std::string_view TUTORIAL_MATCH_ABORT = "TUTORIAL_MATCH_ABORT";

inline constexpr std::string_view MATCH_START = "MATCH_START";
inline constexpr std::string_view MATCH_START_FIST = "MATCH_START_FIST";
inline constexpr std::string_view MATCH_ENDED_REGULAR = "MATCH_ENDED_REGULAR";
// Spelled out in full and picked by TrackMatchEndCommand. The "_FIRST" that TrackMilestoneCommand
// appends plays no part here, so this name and the plain one have to be kept in step by hand.
inline constexpr std::string_view MATCH_ENDED_REGULAR_FIRST = "MATCH_ENDED_REGULAR_FIRST";
inline constexpr std::string_view MATCH_ENDED_ABORT = "MATCH_ENDED_ABORT";
inline constexpr std::string_view MATCH_ENDED_ABORT_FIRST = "MATCH_ENDED_ABORT_FIRST";

// Tournament results have no constants here: TrackMatchEndTournamentCommand builds their names
// from the round and the outcome, such as "TOURNAMENT_FINAL_WON".
inline constexpr std::string_view TOURNAMENT_TEAM_SELECTED = "TOURNAMENT_TEAM_SELECTED";

inline constexpr std::string_view RATE_ME_SHOWN = "RATE_ME_SHOWN";
inline constexpr std::string_view RATE_ME_CLOSE = "RATE_ME_CLOSE";
inline constexpr std::string_view RATE_ME_RESULT = "RATE_ME_RESULT";

/// Followed by "_" and the id of the mission.
inline constexpr std::string_view MISSION_PROGRESS = "MISSION_PROGRESS";

inline constexpr std::string_view SOCIAL_SHARE_GENERIC = "SOCIAL_SHARE_GENERIC";
inline constexpr std::string_view SOCIAL_SHARE_GENERIC_SUCCESS = "SOCIAL_SHARE_GENERIC_SUCCESS";
inline constexpr std::string_view SOCIAL_OPEN_FACEBOOK_PAGE = "SOCIAL_OPEN_FACEBOOK_PAGE";
inline constexpr std::string_view SOCIAL_OPEN_TWITTER_PAGE = "SOCIAL_OPEN_TWITTER_PAGE";

inline constexpr std::string_view CROSS_PROMO_WENDRIX_SHOW = "CROSS_PROMO_WENDRIX_SHOW";
inline constexpr std::string_view CROSS_PROMO_WENDRIX_CLOSE = "CROSS_PROMO_WENDRIX_CLOSE";
inline constexpr std::string_view CROSS_PROMO_WENDRIX_CLICK = "CROSS_PROMO_WENDRIX_CLICK";

} // namespace tormalo::TormaloTrackingEvent
