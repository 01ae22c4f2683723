#pragma once
/// The container of the display list.

#include "framework/display/DisplayObject.h"

#include <span>

namespace tormalo {

/// Owns its children and draws them back to front. It takes no touch itself: only its children can be hit.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Hides, also from touches, whatever lies outside this rectangle of its own space.
    std::optional<Rect> clipRect;

    /// Makes a new child on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& add(std::shared_ptr<T> child) {
        T& added = *child;
        addChild(std::move(child));
        return added;
    }

    /// An object that has another parent leaves it; one that is a child already only changes its place in the order.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Valid until the children change.
    std::span<const std::shared_ptr<DisplayObject>> children() const { return children_; }

    /// Around the visible children, and no larger than the clip.
    Rect localBounds() override;

    /// Places the children. It runs each time before they are drawn, hit-tested or measured.
    virtual void layOut() {}

protected:
    void draw(Painter& painter, const DrawState& state) override;
    DisplayObject* hitTestLocal(Point point) override;

    /// Runs when a child has been taken out, whoever did it.
    virtual void onChildRemoved(DisplayObject& /*child*/) {}

private:
    void followParentStage() override;
    void followStageSize() override;

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace tormalo
