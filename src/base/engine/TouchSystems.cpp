/*
 * Listens to the container's touches in two independent ways. The tap side remembers where a touch
 * began and, if it ends nearby, passes that point on to be turned into a cell of each tile map.
 * The pan and zoom side stores the positions of up to two fingers and reports a move as a shift, a
 * change in their distance as a factor, or both.
 */
#include "base/engine/TouchSystems.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tormalo {

AbstractTapSystem::AbstractTapSystem(GameContainer& container) : container_(container) {
    subscriptions += container.touched.connect([this](const Touch& touch) { onTouch(touch); });
}

void AbstractTapSystem::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN) {
        start_ = touch.position;
    } else if (touch.phase != TouchPhase::MOVED) {
        // The start is used up by any phase but BEGAN and MOVED, so after two fingers went down,
        // the second one to lift makes no tap.
        const auto start = std::exchange(start_, std::nullopt);
        if (touch.phase == TouchPhase::ENDED && start && glm::distance(*start, touch.position) < tapThresholdInPixel)
            tapOnLocation(*start - Point{container_.x, container_.y});
    }
}

TileTapSystem::TileTapSystem(Engine& engine, GameContainer& container)
    : AbstractTapSystem(container),
      tileMaps_(engine.nodes<TapableTileMapNode>()),
      cameras_(engine.nodes<CameraNode>()) {}

void TileTapSystem::tapOnLocation(Point location) {
    const CameraNode* camera = cameras_.first();
    if (!camera)
        return;
    // The zoom is taken out first, because pixelToGrid expects board pixels: 301 at zoom 2 becomes
    // 150.
    const Point pixel = glm::trunc(location / camera->camera.zoom());
    for (const TapableTileMapNode& node : tileMaps_)
        if (const OffsetCoord cell = node.transformation.pixelToGrid(pixel); node.grid.gridRect().contains(cell))
            tapOnTile(node, cell);
}

PanZoomSystem::PanZoomSystem(GameContainer& container, TouchPanSignal& touchPan, TouchZoomSignal& touchZoom)
    : touchPan_(touchPan), touchZoom_(touchZoom) {
    subscriptions += container.touched.connect([this](const Touch& touch) { onTouch(touch); });
}

void PanZoomSystem::onTouch(const Touch& touch) {
    // A third finger is not stored, so its later moves fall through to an erase that finds
    // nothing, even once another finger has lifted.
    if (touch.phase == TouchPhase::BEGAN && fingers_.size() < 2)
        fingers_[touch.id] = touch.position;
    else if (touch.phase == TouchPhase::MOVED && fingers_.contains(touch.id))
        move(fingers_[touch.id], touch.position);
    else
        fingers_.erase(touch.id);
}

void PanZoomSystem::move(Point& finger, Point position) {
    // The finger refers to the entry in fingers_, so the old spread must be measured before the
    // exchange below overwrites it.
    const double spreadBefore = spread();
    const Point way = position - std::exchange(finger, position);
    // Sharing by the number of fingers keeps the board under them: two fingers that both move 10
    // pixels give two pans of 5. The unwanted axis is multiplied by 0.
    const Point pan = way * Point(axis != Axis::Y, axis != Axis::X) / static_cast<double>(fingers_.size());
    const double spreadAfter = spread();
    if (panEnabled && pan != Point{0, 0})
        touchPan_.dispatch(pan);
    // One finger has a spread of 0 and so never zooms or divides by zero. From 200 to 220 pixels
    // the factor is 1.1.
    if (zoomEnabled && spreadBefore > 0 && spreadAfter > 0 && spreadAfter != spreadBefore)
        touchZoom_.dispatch(spreadAfter / spreadBefore);
}

double PanZoomSystem::spread() const {
    return glm::distance(fingers_.begin()->second, fingers_.rbegin()->second);
}

} // namespace tormalo
