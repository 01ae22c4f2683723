/*
 * Does what all display objects have in common: mapping between spaces, hit testing, drawing with
 * inherited alpha, and joining or leaving a stage. `render` and `hitTest` apply the object's own
 * transform and leave the rest to the virtual `draw` and `hitTestLocal`. `followParentStage` acts
 * on `parent_`, which must therefore be set or cleared before it is called.
 */
#include "framework/display/DisplayObject.h"

#include "framework/display/Stage.h"

#include <numbers>

namespace tormalo {

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

bool DisplayObject::contains(const DisplayObject& other) const {
    const DisplayObject* ancestor = &other;
    while (ancestor && ancestor != this)
        ancestor = ancestor->parent_;
    return ancestor != nullptr;
}

void DisplayObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::alignPivot(double shareX, double shareY) {
    const Rect area = localBounds();
    pivotX = area.x + area.width * shareX;
    pivotY = area.y + area.height * shareY;
}

Transform DisplayObject::transformToScreen() const {
    return parent_ ? parent_->transformToScreen() * transform() : transform();
}

DisplayObject* DisplayObject::hitTest(Point pointInParent) {
    return visible && touchable ? hitTestLocal(transform().inverted()(pointInParent)) : nullptr;
}

void DisplayObject::render(Painter& painter, const DrawState& parentState) {
    if (!visible || alpha <= 0)
        return;
    const DrawState state = parentState.nested(transform(), alpha);
    // Inside a halo copy no object draws a halo of its own; a glowing child of a glowing parent
    // would otherwise add 21 copies to each of the parent's 21.
    if (glow > 0 && !state.silhouette)
        drawGlow(painter, state);
    draw(painter, state);
}

/// Faint silhouettes on a spiral add up to a halo that fades outwards, and need neither a blur nor a draw call.
void DisplayObject::drawGlow(Painter& painter, const DrawState& state) {
    constexpr int COPIES = 21;
    constexpr double COPY_ALPHA = 0.3;
    constexpr double GOLDEN_ANGLE = 2 * std::numbers::pi / (std::numbers::phi * std::numbers::phi);
    for (int i = 1; i <= COPIES; ++i) {
        // The square root spreads the copies evenly over the area of the disc: copy 5 lies at
        // about 0.49 of `glow`, copy 21 at the whole of it.
        const double radius = glow * std::sqrt(static_cast<double>(i) / COPIES);
        const Point offset{radius * std::cos(i * GOLDEN_ANGLE), radius * std::sin(i * GOLDEN_ANGLE)};
        DrawState copy = state.nested(Transform::placing(offset), COPY_ALPHA);
        copy.silhouette = true;
        draw(painter, copy);
    }
}

void DisplayObject::followParentStage() {
    // Any hook may move the object again, so each step looks anew at where it is.
    const auto wanted = [this] { return parent_ ? parent_->stage_ : nullptr; };
    if (stage_ && !wanted()) {
        // `stage_` is cleared before the listeners run, so they already find the object off the
        // stage.
        std::exchange(stage_, nullptr)->objectRemoved.dispatch(this);
        onRemovedFromStage();
    } else if (!stage_ && wanted()) {
        stage_ = wanted();
        onAddedToStage();
        // `onAddedToStage` may have taken the object off again, and then no arrival is announced.
        if (stage_)
            stage_->objectAdded.dispatch(this);
    }
}

} // namespace tormalo
