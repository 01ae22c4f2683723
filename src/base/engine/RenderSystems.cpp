/*
 * Copies cells to pixel positions and pixel positions to display objects, on every update and once
 * more when a node appears. WorldToPixelPositionSystem has to update before RenderSystem, or
 * pictures trail their cells by one tick.
 */
#include "base/engine/RenderSystems.h"

namespace tormalo {
namespace {

void followCell(const WorldPositionNode& node) {
    if (node.worldTransformation.applyAutomatically)
        node.pixelPosition.position = node.worldTransformation.worldToPixel(node.worldPosition);
}

void place(const RenderNode& node) {
    DisplayObject& object = *node.display.displayObject;
    // The cast drops the fraction towards zero: a position of 10.6 with a pivot of 5 gives 15.
    object.x = static_cast<int>(node.pixelPosition.position.x + object.pivotX);
    object.y = static_cast<int>(node.pixelPosition.position.y + object.pivotY);
    object.rotation = node.pixelPosition.rotation;
}

void detach(const RenderNode& node) {
    node.display.displayObject->removeFromParent();
}

} // namespace

void WorldToPixelPositionSystem::initialize() {
    // Nodes that exist before the subscription send no nodeAdded to it, so they are placed here.
    update();
    subscriptions += nodes.nodeAdded.connect(&followCell);
}

void WorldToPixelPositionSystem::update() {
    for (const WorldPositionNode& node : nodes)
        followCell(node);
}

void RenderSystem::initialize() {
    const auto attach = [this](const RenderNode& node) {
        place(node);
        container.addToLayer(node.displayLayer.layer, node.display.displayObject);
    };
    std::ranges::for_each(nodes, attach);
    subscriptions += nodes.nodeAdded.connect(attach);
    subscriptions += nodes.nodeRemoved.connect(&detach);
}

void RenderSystem::update() {
    for (const RenderNode& node : nodes)
        place(node);
}

} // namespace tormalo
