#pragma once
/// The names that views of several features share.

#include <string_view>

namespace tormalo {

namespace BasicMenuConstants {
/// Reported for a tap anywhere on a view.
inline constexpr std::string_view TAP_SCREEN = "TAP_SCREEN";
inline constexpr std::string_view BUTTON_EXIT = "BUTTON_EXIT";
} // namespace BasicMenuConstants

namespace PanelNames {
inline constexpr std::string_view TUTORIAL_PANEL = "TUTORIAL_PANEL";
} // namespace PanelNames

} // namespace tormalo
