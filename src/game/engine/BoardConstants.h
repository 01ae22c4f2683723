#pragma once
/// The fixed names and sizes of the two boards, the pitch and the saga map.

#include <array>
#include <string_view>

namespace tormalo {

namespace EngineLayer {
inline constexpr std::string_view LAYER_BACKGROUND = "LAYER_BACKGROUND";
inline constexpr std::string_view LAYER_TILE_BACKGROUND = "LAYER_TILE_BACKGROUND";
inline constexpr std::string_view LAYER_PATH = "LAYER_PATH";
inline constexpr std::string_view LAYER_STATUS_TILES = "LAYER_STATUS_TILES";
inline constexpr std::string_view LAYER_BALL = "LAYER_BALL";
inline constexpr std::string_view LAYER_PLAYER = "LAYER_PLAYER"; ///< The only one that is sorted by depth.
inline constexpr std::string_view LAYER_BALL_AIR = "LAYER_BALL_AIR";
inline constexpr std::string_view LAYER_GOALS = "LAYER_GOALS";
inline constexpr std::string_view LAYER_FOREGROUND = "LAYER_FOREGROUND";

/// From back to front.
inline constexpr std::array LIST{LAYER_BACKGROUND, LAYER_TILE_BACKGROUND, LAYER_PATH,  LAYER_STATUS_TILES, LAYER_BALL,
                                 LAYER_PLAYER,     LAYER_BALL_AIR,        LAYER_GOALS, LAYER_FOREGROUND};
} // namespace EngineLayer

/// The beat of the pitch's idle motion, the figures' breath and the corner flags, on the engine's clock: every eighth
/// frame, so a breath still takes ten steps, and a match at rest is drawn again an eighth as often.
inline constexpr double IDLE_BEAT_SECONDS = 8.0 / 60;

namespace EntityNameConstants {
/// The grid of whichever board is open.
inline constexpr std::string_view MAP = "EntityNameConstants.MAP";
inline constexpr std::string_view BALL = "EntityNameConstants.BALL";
} // namespace EntityNameConstants

/// In board pixels. A tile is a cell's picture; the hex size is a cell's radius.
namespace TileMapConstants {
inline constexpr int MATCH_TILE_SIZE_X = 83;
inline constexpr int MATCH_TILE_SIZE_Y = 97;
inline constexpr int MATCH_HEX_SIZE_X = 48;
inline constexpr int MATCH_HEX_SIZE_Y = 48;

inline constexpr int SAGA_MAP_TILE_SIZE_X = 122;
inline constexpr int SAGA_MAP_TILE_SIZE_Y = 50;
inline constexpr int SAGA_MAP_HEX_SIZE_X = 62;
inline constexpr int SAGA_MAP_HEX_SIZE_Y = 28;
} // namespace TileMapConstants

/// The lower runs first within a tick.
namespace SystemPriorities {
inline constexpr int INPUT = 1;
inline constexpr int DEFAULT = 5;
inline constexpr int RENDER = 7;
} // namespace SystemPriorities

} // namespace tormalo
