/*
 * Keeps an ordered list of children, the last on top, and passes drawing, hit testing, measuring
 * and stage changes down to them. A child's `parent_` and its place in `children_` are both
 * settled before `followParentStage` runs, since the hooks that it calls may change the tree
 * again.
 */
#include "framework/display/Sprite.h"

#include "framework/display/Stage.h"

namespace tormalo {

Sprite::~Sprite() {
    // A child may be held elsewhere and outlive the sprite, so its raw pointer must not stay
    // behind.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), children_.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) { // NOLINT(performance-*-param)
    // A mere change of place does not go through `removeChild`, so the child stays on the stage
    // and no hook runs. The parameter is held by value and keeps the object alive between the two
    // lists.
    if (child->parent_ == this)
        std::erase(children_, child);
    else
        child->removeFromParent();
    // The index counts the children that are left after the removal: moving A to 1 in A, B, C
    // gives B, A, C. Too large an index means the top.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    child->followParentStage();
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this)
        return;
    const auto removed = child.shared_from_this();
    std::erase(children_, removed);
    child.parent_ = nullptr;
    // `followParentStage` clears `stage_`, so the object has to be retired before that.
    if (child.stage_)
        child.stage_->retire(removed);
    child.followParentStage();
    onChildRemoved(child);
}

void Sprite::removeChildren() {
    // The walk uses a copy because `removeChild` changes `children_`.
    for (const auto& child : std::vector(children_))
        removeChild(*child);
}

Rect Sprite::localBounds() {
    layOut();
    std::optional<Rect> united;
    for (const auto& child : children_)
        if (child->visible)
            united = united ? united->unitedWith(child->bounds()) : child->bounds();
    if (united && clipRect)
        united = united->intersectedWith(*clipRect);
    return united.value_or(Rect{});
}

void Sprite::draw(Painter& painter, const DrawState& state) {
    layOut();
    const std::optional<Rect> outerClip = painter.clip();
    if (clipRect) {
        const Rect clip = state.transform(*clipRect);
        // A nested clip can only narrow the outer one, which is put back after the children.
        painter.setClip(outerClip ? clip.intersectedWith(*outerClip) : clip);
    }
    for (const auto& child : children_)
        child->render(painter, state);
    if (clipRect)
        painter.setClip(outerClip);
}

DisplayObject* Sprite::hitTestLocal(Point point) {
    layOut();
    if (clipRect && !clipRect->contains(point))
        return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(point))
            return hit;
    return nullptr;
}

void Sprite::followParentStage() {
    DisplayObject::followParentStage();
    for (const auto& child : std::vector(children_))
        child->followParentStage();
}

void Sprite::followStageSize() {
    DisplayObject::followStageSize();
    // An earlier child's hook may have taken this one off the stage.
    for (const auto& child : std::vector(children_))
        if (child->stage_)
            child->followStageSize();
}

} // namespace tormalo
