#include "framework/controls/Button.h"

#include "framework/display/Stage.h"

namespace tormalo {
namespace {

/// Both are shares of the skin's height, whose round ends they follow.
constexpr double LABEL_MARGIN = 0.3;
constexpr double ICON_GAP = 0.15;

/// Where a touch is tried on an area, as shares of its width and height: the middle may be covered, as a shade's is by
/// its dialog.
constexpr std::array REACH_SHARES{0.5, 0.1, 0.9};

bool canBeReached(Stage& stage, TapArea& area) {
    const Rect shown = area.transformToScreen()(area.localBounds()).intersectedWith(stage.localBounds());
    if (shown.isEmpty())
        return false;
    for (const double down : REACH_SHARES)
        for (const double across : REACH_SHARES)
            if (stage.hitTest({shown.x + shown.width * across, shown.y + shown.height * down}) == &area)
                return true;
    return false;
}

/// Front to back: a parent is drawn before its children, and a child before its next sibling.
TapArea* findWayBackIn(Stage& stage, DisplayObject& object) {
    if (!object.visible || !object.touchable)
        return nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        const auto children = sprite->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (TapArea* found = findWayBackIn(stage, **child))
                return found;
    }
    auto* area = dynamic_cast<TapArea*>(&object);
    return area && area->isWayBack && area->isEnabled && canBeReached(stage, *area) ? area : nullptr;
}

/// Taken before any placing: the width of a placed child carries the rounding of its position, so a layout built on it
/// would differ from frame to frame, and set its label again each time.
Point sizeOf(DisplayObject& child) {
    return child.localBounds().size() * Point{child.scaleX, child.scaleY};
}

} // namespace

TapArea::TapArea(std::string_view controlName, std::optional<Point> areaSize)
    : touches_(touched.connect([this](const Touch& touch) { follow(touch); })) {
    name = controlName;
    size = areaSize;
}

void TapArea::setSelected(bool selected) {
    if (std::exchange(isSelected_, selected) != selected)
        onSelectionChanged();
}

DrawState TapArea::contentState(const DrawState& state) {
    if (!isPressed_)
        return state;
    const Point middle = localBounds().center();
    return state.nested(Transform::placing(middle, Point(pressedScale), 0, middle));
}

void TapArea::draw(Painter& painter, const DrawState& state) {
    const DrawState shown = contentState(state);
    LayoutGroup::draw(painter, shown);
    // The same shapes again in white: lighter without a texture of its own, and the round ends stay round.
    if (isPointedAt() && pointedAtBrightening > 0 && !shown.silhouette) {
        DrawState light = shown.nested({}, pointedAtBrightening);
        light.silhouette = true;
        LayoutGroup::draw(painter, light);
    }
}

DisplayObject* TapArea::hitTestLocal(Point point) {
    DisplayObject* child = LayoutGroup::hitTestLocal(point);
    if (child && dynamic_cast<TapArea*>(child))
        return child;
    return child || localBounds().contains(point) ? this : nullptr;
}

void TapArea::onRemovedFromStage() {
    letGo();
    isPointedAt_ = false;
}

void TapArea::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN && touch.target == this && !touchID_)
        touchID_ = touch.id;
    if (touchID_ != touch.id)
        return;
    if (!isEnabled || touch.phase == TouchPhase::CANCELLED) {
        letGo();
        return;
    }
    isPressed_ = stage()->hitTest(touch.position) == this;
    if (touch.phase == TouchPhase::ENDED) {
        const bool isTap = isPressed_;
        letGo();
        if (isTap)
            triggered.dispatch();
    }
}

void TapArea::letGo() {
    touchID_.reset();
    isPressed_ = false;
}

Button::Button(std::string_view buttonName, const ButtonStyle& style, std::string_view label)
    : TapArea(buttonName, style.skin->frame().size()), style_(style), skin_(add<Image>(*style.skin)) {
    pressedScale = style.pressedScale;
    pointedAtBrightening = POINTED_AT_BRIGHTENING;
    if (style.icon)
        icon_ = &add<Image>(*style.icon);
    if (style.font)
        label_ = &add<TextField>(*style.font, style.fontSize, label);
}

void Button::setLabel(std::string_view label) {
    if (label_)
        label_->setText(label);
}

Button& Button::setWidth(double newWidth) {
    const Rect frame = style_.skin->frame();
    const double end = std::min(frame.height, frame.width / 3);
    size->x = newWidth;
    skin_.size = size;
    skin_.scale9Grid = Rect{end, 0, frame.width - 2 * end, frame.height};
    return *this;
}

void Button::layOut() {
    const Point iconSize = icon_ ? sizeOf(*icon_) : Point{};
    const double iconRoom = icon_ ? iconSize.x + (label_ ? ICON_GAP * size->y : 0) : 0;
    double textLeft = (size->x + iconRoom) / 2;
    if (label_) {
        const double margin = LABEL_MARGIN * size->y;
        label_->setBox({.width = size->x - 2 * margin - iconRoom});
        label_->setPosition(margin + iconRoom, (size->y - sizeOf(*label_).y) / 2 - style_.lift);
        textLeft = label_->x + label_->textBounds().x;
    }
    if (icon_)
        icon_->setPosition(textLeft - iconRoom, (size->y - iconSize.y) / 2);
    TapArea::layOut();
}

void Button::draw(Painter& painter, const DrawState& state) {
    TapArea::draw(painter, state);
    if (!isPointedAt() || state.silhouette)
        return;
    // The lettering and the icon stay as sharp as ever on the lighter skin.
    const DrawState content = contentState(state);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{icon_, label_})
        if (part)
            part->render(painter, content);
}

void Button::onSelectionChanged() {
    skin_.setTexture(isSelected() && style_.selectedSkin ? *style_.selectedSkin : *style_.skin);
}

TapArea* findWayBack(Stage& stage) {
    return findWayBackIn(stage, stage);
}

void ToggleGroup::add(TapArea& member) {
    subscriptions_ += member.triggered.connect([this, index = members_.size()] {
        if (selectedIndex_ == index)
            return;
        select(index);
        changed.dispatch(index);
    });
    members_.push_back(&member);
}

void ToggleGroup::clear() {
    subscriptions_.clear();
    members_.clear();
    selectedIndex_.reset();
}

void ToggleGroup::select(std::optional<std::size_t> index) {
    selectedIndex_ = index;
    for (std::size_t i = 0; i < members_.size(); ++i)
        members_[i]->setSelected(index == i);
}

} // namespace tormalo
