/*
 * A CameraComponent holds zoom and offset, the commands and the pan and zoom handlers change them,
 * and CameraSystem::update carries the result over to the container. Pan and zoom may push the
 * offset past the bounds for a moment, since the offset is clamped only in that update. With
 * several cameras, only the first node counts; with none, nothing happens.
 */
#include "base/engine/Camera.h"

#include "base/engine/GameContainer.h"
#include "base/engine/TileMap.h"
#include "base/util/MathBase.h"

#include <glm/common.hpp>

namespace tormalo {
namespace {

void zoomAboutCenter(CameraComponent& camera, double factor) {
    const Point half = camera.screenSize() / 2.0;
    // The board point in mid-screen has to be worked out with the old zoom. The zoom is then read
    // back, because setZoom may have limited it.
    const Point boardCenter = (camera.offset + half) / camera.zoom();
    camera.setZoom(camera.zoom() * factor);
    camera.offset = boardCenter * camera.zoom() - half;
}

} // namespace

CameraComponent::CameraComponent(int width, int height, double zoomMin, double zoomMax)
    : screenSize_(width, height), zoomMin_(zoomMin), zoomMax_(zoomMax) {}

void CameraComponent::centerOn(const Rect& rect) {
    centered_ = rect;
    // The smaller ratio lets both sides fit: a 400 by 200 rectangle on an 800 by 600 screen gives
    // 2 and 3, so zoom 2.
    const Point fitting = screenSize_ / rect.size();
    setZoom(std::min(fitting.x, fitting.y));
    offset = glm::round(rect.center() * zoom_ - screenSize_ / 2.0);
}

/// A camera that was never centred keeps the middle of what it showed.
void CameraComponent::setScreenSize(Point size) {
    // Taken before the new size is stored, as it belongs to the old screen.
    const Point middle = (offset + screenSize_ / 2.0) / zoom_;
    screenSize_ = size;
    if (centered_) {
        centerOn(*centered_);
        return;
    }
    // The least zoom depends on the screen size, so the limits are applied again.
    setZoom(zoom_);
    offset = middle * zoom_ - screenSize_ / 2.0;
}

void CameraComponent::setZoom(double zoom) {
    // At 800 by 600, bounds of 1000 by 1000 give 0.8 and 0.6, so the zoom stays at 0.8 or above.
    const Point covering = bounds_ ? screenSize_ / bounds_->size() : Point{0, 0};
    zoom_ = MathBase::pushToBounds(std::max({zoomMin_, covering.x, covering.y}), zoomMax_, zoom);
}

void CameraComponent::setBounds(const Rect& bounds) {
    bounds_ = bounds;
    setZoom(zoom_);
}

void CameraComponent::keepWithinBounds() {
    if (!bounds_)
        return;
    const Point first = bounds_->topLeft() * zoom_;
    const Point last = first + bounds_->size() * zoom_ - screenSize_;
    offset = glm::min(glm::max(offset, first), last);
}

void CameraSystem::update() {
    const CameraNode* node = cameras.first();
    if (!node)
        return;
    CameraComponent& camera = node->camera;
    camera.keepWithinBounds();
    container.setPosition(-std::floor(camera.offset.x), -std::floor(camera.offset.y));
    container.setScale(camera.zoom());
}

void CameraPanZoomSystem::initialize() {
    subscriptions += touchPan.connect([this](Point pan) {
        if (const CameraNode* node = cameras.first())
            node->camera.offset -= pan;
    });
    subscriptions += touchZoom.connect([this](double factor) {
        if (const CameraNode* node = cameras.first())
            zoomAboutCenter(node->camera, factor);
    });
}

void CameraCenterRectCommand::execute() {
    if (const CameraNode* node = engine.nodes<CameraNode>().first())
        node->camera.centerOn(rect);
}

void ResizeCameraCommand::execute() {
    const CameraNode* node = engine.nodes<CameraNode>().first();
    if (!node)
        return;
    node->camera.setScreenSize(screen.size());
    if (auto* cameras = engine.findSystem<CameraSystem>())
        cameras->update();
    if (auto* tiles = engine.findSystem<TileMapRenderSystem>())
        tiles->update();
    if (auto* tiles = engine.findSystem<HexOddQTileMapRenderSystem>())
        tiles->update();
}

} // namespace tormalo
