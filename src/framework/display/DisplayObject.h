#pragma once
/// The base of all that is shown, and the touches that reach it.

#include "framework/context/Signal.h"
#include "framework/display/Painter.h"
#include "platform/Device.h"

namespace tormalo {

class DisplayObject;
class Sprite;
class Stage;

/// A touch belongs to the object that it began on, and is heard by that object and then by each of its parents.
struct Touch {
    int id;
    TouchPhase phase;
    Point position; ///< Screen pixels, like `start`.
    Point start;
    DisplayObject* target;
};

/// An object is scaled and rotated about its pivot, which lies at (x, y) in its parent. It is always made by
/// `std::make_shared` or `Sprite::add`, and its parent owns it. When it is taken off the stage it stays alive until the
/// frame or touch being handled is over, so a handler may remove the very view that it runs in.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true; ///< When false, touches pass through the object and its children.
    double glow = 0;       ///< The width of a white halo around it, in its own pixels.
    std::string name;

    Signal<Touch> touched;

    Sprite* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    void removeFromParent();

    /// True for the object itself and all below it.
    bool contains(const DisplayObject& other) const;

    void setPosition(double newX, double newY);
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// Puts the pivot at a share of the local bounds: by default their middle.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    /// In its own space, unscaled.
    virtual Rect localBounds() = 0;

    /// In its parent's space, like `width` and `height`.
    Rect bounds() { return transform()(localBounds()); }
    double width() { return bounds().width; }
    double height() { return bounds().height; }

    Transform transform() const { return Transform::placing({x, y}, {scaleX, scaleY}, rotation, {pivotX, pivotY}); }
    Transform transformToScreen() const;
    Point localToGlobal(Point point) const { return transformToScreen()(point); }
    Point globalToLocal(Point point) const { return transformToScreen().inverted()(point); }

    /// The topmost visible, touchable object at a point of its parent's space.
    DisplayObject* hitTest(Point pointInParent);

    void render(Painter& painter, const DrawState& parentState);

    /// The name under which a player's touch on this object is reported; empty for what is no control.
    virtual std::string_view controlName() const { return {}; }

    /// Offered to the object under the pointer and then to its parents, until one answers that it has scrolled.
    virtual bool onWheel(double /*notches*/) { return false; }

    /// Told of a control when the mouse pointer comes onto it and when it leaves it again.
    virtual void onPointerOver(bool /*isOver*/) {}

protected:
    virtual void draw(Painter& painter, const DrawState& state) = 0;
    virtual DisplayObject* hitTestLocal(Point point) { return localBounds().contains(point) ? this : nullptr; }

    /// Runs before the object's mediator is made, and before its children reach the stage.
    virtual void onAddedToStage() {}

    /// Runs after the object's mediator has ended, and before its children leave the stage.
    virtual void onRemovedFromStage() {}

    /// Runs on the stage's objects, parents before their children, when the stage has taken a new size.
    virtual void onStageResized() {}

private:
    friend class Sprite;
    friend class Stage;

    /// Brings `stage_` into line with the parent's, here and below.
    virtual void followParentStage();
    virtual void followStageSize() { onStageResized(); }

    void drawGlow(Painter& painter, const DrawState& state);

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

} // namespace tormalo
