/*
 * String constants that serve as lookup keys, grouped in namespaces by the kind of asset, with a
 * few playing volumes beside them. The text of a constant is what counts in a lookup, not its
 * identifier. The asset commands register the sounds and animation projects under these same keys,
 * so a changed value has to match the name of the loaded asset as well.
 */
#pragma once
/// The names by which the game asks for its atlases, animations, fonts, sounds and built-in pictures.

#include <array>
#include <string_view>

namespace tormalo {

namespace AtlasNames {
inline constexpr std::string_view DEFAULT = "default";
inline constexpr std::string_view PLAYER = "player";
} // namespace AtlasNames

namespace AnimationProjects {
// Each project name is used twice in `addProjects`: to find the XML document and to register the
// animation. The first two projects are drawn from the `PLAYER` atlas, the other three from
// `DEFAULT`.
inline constexpr std::string_view FIELD_PLAYER = "FieldPlayer";
inline constexpr std::string_view KEEPER = "Keeper";
inline constexpr std::string_view CUTSCENES = "Cutscenes";
inline constexpr std::string_view MISSIONS = "Missions";
inline constexpr std::string_view BOOSTER = "Booster";
} // namespace AnimationProjects

namespace FontNames {
inline constexpr std::string_view KOMIKA_GOLD = "komika_gold";
inline constexpr std::string_view KOMIKA_WHITE = "komika_white";
inline constexpr std::string_view KOMIKA_TEXT_WHITE = "komikatext_white";
inline constexpr std::string_view KOMIKA_TEXT_BLACK = "komikatext_black";
} // namespace FontNames

namespace SoundNames {
inline constexpr std::string_view GOAL = "goal";
inline constexpr std::string_view KICK = "kick";
inline constexpr std::string_view RUNNING = "running";
inline constexpr std::string_view CLASH = "clash";
inline constexpr std::string_view WHISTLE = "whistle";
// The words stand in another order than in the identifier; the lookup goes by this text.
inline constexpr std::string_view WHISTLE_END = "end_whistle";
inline constexpr std::string_view AMBIENT = "stadium_ambient_loopable";
inline constexpr std::string_view AMBIENT_OHHH = "oooh";
inline constexpr std::string_view BUTTON_CLICK = "button_click";
// The size is written out, so a fifth name needs a 5 here to compile, while a removed one would
// leave an empty name at the end that is still looked up.
inline constexpr std::array<std::string_view, 4> SELECT_PLAYER{"select_player_0", "select_player_1", "select_player_2",
                                                               "select_player_3"};
inline constexpr std::string_view MUSIC_MENU = "music_menu";
inline constexpr std::string_view MUSIC_WIN = "music_win";
inline constexpr std::string_view MUSIC_LOOSE = "music_loose";
} // namespace SoundNames

namespace SoundVolumes {
// The volumes repeat identifiers from `SoundNames`. Opening both namespaces in one scope makes a
// plain `AMBIENT` ambiguous, so at least one of them has to be qualified there.
inline constexpr double AMBIENT = 0.2;
inline constexpr double WHISTLE = 0.5;
inline constexpr double MUSIC_MENU = 0.3;
inline constexpr double MUSIC_WIN = 0.3;
inline constexpr double MUSIC_LOOSE = 0.3;
} // namespace SoundVolumes

/// Textures that are there from the first frame on.
namespace EmbedAssets {
inline constexpr std::string_view splashscreenCompany = "splashscreenCompany";
inline constexpr std::string_view splashscreenGame = "splashscreenGame";
inline constexpr std::string_view splashscreenTitle = "splashscreenTitle";
inline constexpr std::string_view splashscreenKids = "splashscreenKids";
inline constexpr std::string_view loadingCircle = "loading_circle_01";
inline constexpr std::string_view loadingCircle2 = "loadingCircle2";
inline constexpr std::string_view crosspromoWendrix = "crosspromoWendrix";
} // namespace EmbedAssets

} // namespace tormalo
