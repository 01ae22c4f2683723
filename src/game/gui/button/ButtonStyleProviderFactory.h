#pragma once
/// The skins of the game's buttons, and the styles that are made of them.

#include "framework/controls/Button.h"

namespace tormalo {

namespace Skins {
inline constexpr std::string_view GREEN = "btn_green_340x64"; ///< Goes on, confirms.
inline constexpr std::string_view ORANGE = "btn_orange_340x64";
inline constexpr std::string_view RED = "btn_red_340x64";
inline constexpr std::string_view BLUE = "btn_blue_340x64";
inline constexpr std::string_view CYAN = "btn_cyan_340x64";
inline constexpr std::string_view ORANGE_SMALL = "btn_orange_200x54";
inline constexpr std::string_view FACEBOOK_SMALL = "btn_facebook_200x54";
inline constexpr std::string_view ORANGE_ICON = "btn_orange_80x54";
inline constexpr std::string_view RED_ICON = "btn_red_80x54";
inline constexpr std::string_view ORANGE_ROUND = "btn_orange_round_90";
} // namespace Skins

namespace ButtonStyleProviderFactory {

ButtonStyle getTextButtonFunctionStyleProvider(std::string_view bg, double size, std::string_view font);
ButtonStyle getIconButtonFunctionStyleProvider(std::string_view bg, std::string_view icon);

} // namespace ButtonStyleProviderFactory
} // namespace tormalo
