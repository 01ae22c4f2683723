#pragma once
/// What a finger can press: tap areas, buttons, and groups of which one member is selected.

#include "framework/controls/Layout.h"
#include "framework/display/Images.h"

namespace tormalo {

/// A group that is tapped as a whole: a touch begins on it and ends on it with nothing lying in between. It follows one
/// finger at a time, and leaves the touches of a tap area inside it to that one.
class TapArea : public LayoutGroup {
public:
    /// How much lighter a button is while the pointer is on it: enough to see, not enough to look pressed.
    static constexpr double POINTED_AT_BRIGHTENING = 0.15;

    /// Without a size it is as large as its content.
    explicit TapArea(std::string_view controlName = {}, std::optional<Point> areaSize = {});

    /// Comes last in the handling of a tap, so a listener may remove the area.
    Signal<> triggered;

    bool isEnabled = true;
    double pressedScale = 1;         ///< Only drawn: the area keeps its bounds.
    double pointedAtBrightening = 0; ///< Only drawn: how much white lies over the area while the pointer is on it.

    /// Escape, or a phone's back key, presses it as a tap would, if it is the uppermost way back (see `findWayBack`).
    bool isWayBack = false;

    bool isPressed() const { return isPressed_; }
    bool isPointedAt() const { return isPointedAt_ && isEnabled; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);

    std::string_view controlName() const override { return isEnabled ? name : std::string_view{}; }

protected:
    virtual void onSelectionChanged() {}

    /// The state in which the content is drawn: smaller while it is pressed.
    DrawState contentState(const DrawState& state);

    void draw(Painter& painter, const DrawState& state) override;
    DisplayObject* hitTestLocal(Point point) override;
    void onPointerOver(bool isOver) override { isPointedAt_ = isOver; }
    void onRemovedFromStage() override;

private:
    void follow(const Touch& touch);
    void letGo();

    Subscription touches_;
    std::optional<int> touchID_;
    bool isPressed_ = false;
    bool isSelected_ = false;
    bool isPointedAt_ = false;
};

/// The uppermost way back that a touch could reach now: the exit of the top popup, say, and not the back button under
/// its shade. Null where there is none, as during a slide between screens.
TapArea* findWayBack(Stage& stage);

/// The look of a button. Only the skin is needed.
struct ButtonStyle {
    const Texture* skin = nullptr;
    const Texture* selectedSkin = nullptr; ///< For a member of a `ToggleGroup`.
    const Texture* icon = nullptr;
    const BitmapFont* font = nullptr;
    double fontSize = 0;
    double lift = 0; ///< How far the label lies above the middle.
    double pressedScale = 1;
};

/// A skin with an icon, a label, or both side by side. A label that is too long is set smaller.
class Button : public TapArea {
public:
    Button(std::string_view buttonName, const ButtonStyle& style, std::string_view label = {});

    void setLabel(std::string_view label);

    /// Stretches the middle of the skin.
    Button& setWidth(double newWidth);

    void layOut() override;

protected:
    void onSelectionChanged() override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    ButtonStyle style_;
    Image& skin_;
    Image* icon_ = nullptr;
    TextField* label_ = nullptr;
};

/// Makes radio buttons of its members: a tap selects one and deselects the others. They must outlive their membership.
class ToggleGroup {
public:
    /// Sent when a tap has selected another member than before, with its place in the order of adding.
    Signal<std::size_t> changed;

    void add(TapArea& member);
    void clear();

    std::optional<std::size_t> selectedIndex() const { return selectedIndex_; }

    /// Reports no change.
    void select(std::optional<std::size_t> index);

private:
    std::vector<TapArea*> members_;
    std::optional<std::size_t> selectedIndex_;
    Subscriptions subscriptions_;
};

} // namespace tormalo
