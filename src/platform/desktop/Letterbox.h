#pragma once
/// Where the game's screen appears on a surface: as large as fits, in the middle, between black bars.

#include "platform/Geometry.h"

#include <glm/common.hpp>

namespace tormalo {

struct Letterbox {
    glm::ivec2 screenSize;
    glm::ivec2 surfaceSize;

    /// In whole pixels of the surface.
    Rect area() const {
        const Point ratio = Point(surfaceSize) / Point(screenSize);
        const Point size = glm::max(glm::round(Point(screenSize) * std::min(ratio.x, ratio.y)), 1.0);
        const Point corner = glm::floor((Point(surfaceSize) - size) / 2.0);
        return Rect::between(corner, corner + size);
    }

    Transform screenToSurface() const {
        const Rect shown = area();
        return Transform::placing(shown.topLeft(), shown.size() / Point(screenSize));
    }
};

} // namespace tormalo
