/*
 * Tests whether pictures fill a screen and whether one picture lies inside it. Both work in screen
 * coordinates, after the display tree's transforms: the first probes sample points against the
 * rectangles of opaque pictures, the second compares the edges of one transformed region.
 */
#include "support/ScreenCover.h"

#include "framework/display/Sprite.h"

#include <algorithm>
#include <vector>

namespace tormalo {

std::optional<Point> uncoveredPoint(const Sprite& pictures, glm::ivec2 screen) {
    std::vector<Rect> covered;
    for (const auto& child : pictures.children())
        if (const auto* picture = dynamic_cast<const Image*>(child.get());
            picture && picture->visible && picture->texture().opaque) {
            const Rect frame = child->localBounds();
            // Two opposite corners describe the picture fully only while it is not rotated.
            covered.push_back(Rect::between(child->localToGlobal(frame.topLeft()),
                                            child->localToGlobal(frame.topLeft() + frame.size())));
        }
    constexpr int STEP = 8;
    const auto along = [](int length) {
        std::vector<double> centres;
        for (int pixel = 0; pixel < length; pixel += STEP)
            centres.push_back(pixel + 0.5);
        // Adds the last pixel, which the step may pass over: a length of 20 gives 0.5, 8.5, 16.5
        // and 19.5.
        centres.push_back(length - 0.5);
        return centres;
    };
    for (const double y : along(screen.y))
        for (const double x : along(screen.x))
            if (std::ranges::none_of(covered, [&](const Rect& rect) { return rect.contains({x, y}); }))
                return Point{x, y};
    return std::nullopt;
}

bool isWholeOnScreen(const Image& picture, glm::ivec2 screen) {
    // On an edge to within the rounding of its place is on the screen.
    constexpr double ROUNDING = 1e-6;
    // Measures the texture's region and not the whole frame, so an empty margin may hang over the
    // edge.
    const Rect stored = picture.transformToScreen()(picture.texture().region);
    return std::min(stored.x, stored.y) > -ROUNDING && stored.right() < screen.x + ROUNDING &&
           stored.bottom() < screen.y + ROUNDING;
}

} // namespace tormalo
