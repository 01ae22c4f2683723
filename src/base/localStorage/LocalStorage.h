#pragma once
/// The keys of the local store. Progress that also goes to the backend is kept under its class's `ITEM_ID` instead.

#include <string_view>

namespace tormalo::LocalStorage {

inline constexpr std::string_view TOURNAMENT = "LOCAL_STORAGE_TOURNAMENT";
inline constexpr std::string_view SESSION_STATS = "LOCAL_STORAGE_SESSION_STATS";
inline constexpr std::string_view PLAY_FAB_CUSTOM_ID = "LOCAL_STORAGE_PLAY_FAB_CUSTOM_ID";
inline constexpr std::string_view SFX_MUTE = "LOCAL_STORAGE_SFX_MUTE";
inline constexpr std::string_view MUSIC_MUTE = "LOCAL_STORAGE_MUSIC_MUTE";

/// Earlier versions kept each group of mission counters under a key of its own.
inline constexpr std::string_view CLASH_COUNT = "LOCAL_STORAGE_CLASH_COUNT";
inline constexpr std::string_view MATCH_COUNT = "LOCAL_STORAGE_MATCH_COUNT";
inline constexpr std::string_view SCORE_COUNT = "LOCAL_STORAGE_SCORE_COUNT";
inline constexpr std::string_view SHOOT_COUNT = "LOCAL_STORAGE_SHOOT_COUNT";
inline constexpr std::string_view TOURNAMENT_COUNT = "LOCAL_STORAGE_TOURNAMENT_COUNT";

} // namespace tormalo::LocalStorage
