#pragma once
/// What a screen shows at its edges, for the layouts that must fill every shape.

#include "framework/display/Images.h"

#include <glm/vec2.hpp>

#include <optional>

namespace tormalo {

/// A point of the screen, on a grid of eight pixels and along its far edges, over which none of these children that
/// are opaque pictures lies; none when they cover the screen.
std::optional<Point> uncoveredPoint(const Sprite& pictures, glm::ivec2 screen);

/// The part of the picture that holds anything lies on the screen.
bool isWholeOnScreen(const Image& picture, glm::ivec2 screen);

} // namespace tormalo
