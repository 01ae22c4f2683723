/*
 * Draws the frames and brings touches, wheel and pointer to the objects under them. A touch is
 * hit-tested when it begins; from then on `touches_` holds its target, and `deliver` reports it to
 * that target and upwards through the parents. Listeners may change the tree or the touches, so
 * `touches_` is brought up to date before they run.
 */
#include "framework/display/Stage.h"

namespace tormalo {

Stage::Stage(Point size) : screen_{0, 0, size.x, size.y} {
    // The stage is its own stage, from which its children take theirs; its empty
    // `followParentStage` keeps this from being undone.
    stage_ = this;
}

void Stage::setSize(Point size) {
    screen_ = {0, 0, size.x, size.y};
    static_cast<DisplayObject&>(*this).followStageSize();
}

const DrawList& Stage::drawFrame() {
    followPointer();
    painter_.beginFrame(screen_);
    render(painter_, {});
    return painter_.drawList();
}

void Stage::handleTouch(const TouchInput& input) {
    if (input.phase == TouchPhase::BEGAN) {
        // If the id is still running, its old touch ends as cancelled before the new one begins.
        cancelTouch(input.id);
        if (DisplayObject* target = hitTest(input.position))
            touches_[input.id] = {{.id = input.id, .start = input.position, .target = target},
                                  target->shared_from_this()};
    }
    const auto found = touches_.find(input.id);
    if (found == touches_.end())
        return;
    // The target has left the stage since the last input, so the touch is cancelled whatever phase
    // came in.
    if (!found->second.target->stage()) {
        cancelTouch(input.id);
        return;
    }
    found->second.last.phase = input.phase;
    found->second.last.position = input.position;
    // Delivery works on a copy, as a listener may cancel or capture the touch and so change the
    // entry. The copy also keeps the target alive.
    const RunningTouch running = found->second;
    if (input.phase == TouchPhase::ENDED || input.phase == TouchPhase::CANCELLED)
        touches_.erase(found);
    deliver(running.last);
}

void Stage::handleWheel(Point position, double notches) {
    DisplayObject* object = hitTest(position);
    while (object && !object->onWheel(notches))
        object = object->parent();
}

void Stage::handlePointer(std::optional<Point> position) {
    pointer_ = position;
    followPointer();
}

/// A pointer at rest costs one hit test a frame, and changes nothing that is drawn.
void Stage::followPointer() {
    DisplayObject* control = pointer_ ? hitTest(*pointer_) : nullptr;
    while (control && control->controlName().empty())
        control = control->parent();
    const std::shared_ptr<DisplayObject> before = pointedAt_.lock();
    if (before.get() == control)
        return;
    // `pointedAt_` is changed before either hook runs, so `pointedAt()` already names the new
    // control inside them.
    pointedAt_.reset();
    if (control)
        pointedAt_ = control->weak_from_this();
    if (before)
        before->onPointerOver(false);
    if (control)
        control->onPointerOver(true);
}

void Stage::captureTouch(int id, DisplayObject& newTarget) {
    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    RunningTouch taken = found->second;
    // The new target is stored before the old road hears the cancellation, which stops short of
    // `newTarget`. If that is the target already, the road is empty and nobody is told.
    found->second.target = newTarget.shared_from_this();
    found->second.last.target = &newTarget;
    taken.last.phase = TouchPhase::CANCELLED;
    deliver(taken.last, &newTarget);
}

void Stage::cancelTouches() {
    while (!touches_.empty())
        cancelTouch(touches_.begin()->first);
}

void Stage::releaseRetired() {
    // A destructor may retire more.
    while (!retired_.empty()) {
        // The object leaves the vector first and is destroyed at the end of the pass, so a
        // destructor can call `retire` while the vector is in order.
        const auto released = std::move(retired_.back());
        retired_.pop_back();
    }
}

/// The road is fixed before the first listener runs, and whoever has left the stage by its turn is passed over.
void Stage::deliver(const Touch& touch, const DisplayObject* end) {
    std::vector<DisplayObject*> road;
    for (DisplayObject* object = touch.target; object && object != end; object = object->parent())
        road.push_back(object);
    // A cancellation is also heard off the stage, since a target's removal is itself a cause of
    // cancelling.
    for (DisplayObject* object : road)
        if (object->stage() || touch.phase == TouchPhase::CANCELLED)
            object->touched.dispatch(touch);
}

void Stage::cancelTouch(int id) {
    if (const auto cancelled = touches_.extract(id)) {
        // The entry is out of the map before the listeners run, so cancelling the same id again
        // from one of them does nothing.
        cancelled.mapped().last.phase = TouchPhase::CANCELLED;
        deliver(cancelled.mapped().last);
    }
}

} // namespace tormalo
