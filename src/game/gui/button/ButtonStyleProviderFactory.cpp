#include "game/gui/button/ButtonStyleProviderFactory.h"

#include "base/assets/Assets.h"

namespace tormalo::ButtonStyleProviderFactory {
namespace {

constexpr double PRESSED_SCALE = 0.9;

/// A share of the font size, which clears the lip at the bottom of every skin. The icons are drawn high already.
constexpr double LABEL_LIFT = 0.15;

} // namespace

ButtonStyle getTextButtonFunctionStyleProvider(std::string_view bg, double size, std::string_view font) {
    return {.skin = &Assets::texture(bg),
            .font = &Assets::font(font),
            .fontSize = size,
            .lift = LABEL_LIFT * size,
            .pressedScale = PRESSED_SCALE};
}

ButtonStyle getIconButtonFunctionStyleProvider(std::string_view bg, std::string_view icon) {
    return {.skin = &Assets::texture(bg), .icon = &Assets::texture(icon), .pressedScale = PRESSED_SCALE};
}

} // namespace tormalo::ButtonStyleProviderFactory
