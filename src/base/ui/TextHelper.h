#pragma once
/// Makes the labels of all views.

#include "base/assets/Assets.h"
#include "framework/display/TextField.h"

namespace tormalo::TextHelper {

/// The label takes no touches, and can be measured at once.
inline std::shared_ptr<TextField> createBasicTextRenderer(std::string_view label, double size, std::string_view font,
                                                          const TextBox& box = {}) {
    return std::make_shared<TextField>(Assets::font(font), size, label, box);
}

} // namespace tormalo::TextHelper
