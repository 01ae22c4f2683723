#pragma once
/// The root of the display list: as large as the screen, in screen pixels.

#include "framework/display/Sprite.h"

namespace tormalo {

class Stage final : public Sprite {
public:
    explicit Stage(Point size);

    /// Carries the frame's length in seconds.
    Signal<double> enterFrame;

    /// Sent for every object that reaches or leaves the stage, parents before their children.
    Signal<DisplayObject*> objectAdded;
    Signal<DisplayObject*> objectRemoved;

    Rect localBounds() override { return screen_; }

    /// Tells every object on the stage, so that each lays itself out for the new size at once.
    void setSize(Point size);

    const DrawList& drawFrame();
    const DrawList& lastFrame() const { return painter_.drawList(); }

    void handleTouch(const TouchInput& input);
    void handleWheel(Point position, double notches);

    /// Where the mouse pointer is, or none. The control under it, found as a touch would find it, hears
    /// `onPointerOver`; it is looked for again before each frame is drawn, as something else may have come there.
    void handlePointer(std::optional<Point> position);

    /// Null when the pointer is on no control.
    const DisplayObject* pointedAt() const { return pointedAt_.lock().get(); }

    /// Gives a running touch to a parent of its target, as when a scroll begins. All below that parent hear it
    /// cancelled.
    void captureTouch(int id, DisplayObject& newTarget);
    void cancelTouches();

    /// Keeps something alive until `releaseRetired`, which the main loop calls after each frame and each touch.
    void retire(std::shared_ptr<const void> object) { retired_.push_back(std::move(object)); }
    void releaseRetired();

private:
    struct RunningTouch {
        Touch last;
        std::shared_ptr<DisplayObject> target;
    };

    void followParentStage() override {}
    void deliver(const Touch& touch, const DisplayObject* end = nullptr);
    void cancelTouch(int id);
    void followPointer();

    Rect screen_;
    Painter painter_;
    std::map<int, RunningTouch> touches_;
    std::vector<std::shared_ptr<const void>> retired_;
    std::optional<Point> pointer_;
    std::weak_ptr<DisplayObject> pointedAt_;
};

} // namespace tormalo
