#pragma once
/// Content that is dragged along one axis behind a window: freely as a list, or page by page.

#include "framework/controls/Button.h"

namespace tormalo {

enum class Axis { HORIZONTAL, VERTICAL };

/// Coasts on after a fling, gives way at its ends and springs back, and follows the wheel. Once a finger has begun to
/// drag, whatever it touched inside lets go. Positions are the scroller's own pixels from the start of the content.
class Scroller : public Sprite {
public:
    Scroller(Point viewSize, Axis axis, const BoxLayout& layout);

    /// Centred across the axis.
    Box& content;

    /// When above 0, the scroller comes to rest only on multiples of it.
    double pageLength = 0;

    /// Carries the page that is nearest while a finger drags, and otherwise the one that the scroller is heading for.
    Signal<int> pageChanged;

    double position() const { return position_; }
    double maxPosition() const;
    int page() const { return page_; }
    int pageCount() const;

    /// All four stay within the content. A jump takes no time.
    void jumpTo(double position);
    void scrollTo(double position);
    void jumpToPage(int page) { jumpTo(page * pageLength); }
    void scrollToPage(int page) { scrollTo(page * pageLength); }

    Rect localBounds() override { return *clipRect; }
    void layOut() override;
    bool onWheel(double notches) override;

protected:
    DisplayObject* hitTestLocal(Point point) override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    struct Finger {
        int id;
        double at;
        int firstPage;
        bool isDragging = false;
        double way = 0; ///< What it has dragged since the last frame.
    };

    double along(Point point) const { return axis_ == Axis::HORIZONTAL ? point.x : point.y; }
    double clamped(double position) const { return std::clamp(position, 0.0, maxPosition()); }

    void follow(const Touch& touch);
    void beginDrag();
    void dragBy(double way);
    void release();
    void advance(double seconds);
    void coast(double seconds);
    void spring(double seconds);
    void turnToPageAt(double position);

    Axis axis_;
    double position_ = 0;
    double velocity_ = 0;
    double wheelNotches_ = 0;
    int page_ = 0;
    std::optional<double> target_;
    std::optional<Finger> finger_;
    Subscription touches_;
    Subscription frames_;
};

/// A vertical scroller that shows one item renderer per item, and a thin bar when there is more than fits. A renderer
/// is any display object that is made from an item; if it is a `TapArea`, a tap selects it.
class List : public Scroller {
public:
    List(Point viewSize, const BoxLayout& layout);

    ToggleGroup selection;

    /// Replaces the rows by a `Renderer(item, extras...)` for each item, none selected, and returns to the top.
    template <class Renderer, class Items, class... Extras>
    void setItems(const Items& items, Extras&&... extras) {
        selection.clear();
        content.removeChildren();
        for (const auto& item : items) {
            [[maybe_unused]] auto& renderer = content.add<Renderer>(item, extras...);
            if constexpr (std::is_base_of_v<TapArea, Renderer>)
                selection.add(renderer);
        }
        jumpTo(0);
    }

    /// Brings an item as near to the middle as the ends allow.
    void jumpToItem(std::size_t index);

protected:
    void draw(Painter& painter, const DrawState& state) override;
};

} // namespace tormalo
