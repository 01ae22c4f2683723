#pragma once
/// Containers that place their children: by distances to their own edges, or one after another.

#include "framework/display/Sprite.h"
#include "framework/display/TextField.h"

namespace tormalo {

/// Where a child lies in its group, as in `{.centerX = 0, .bottom = 40}`. An edge's distance counts inwards, a centre's
/// to the right and down. Along an axis with no distance the child keeps its own x or y; along one with both edges the
/// child is stretched between them, which only groups, quads and images can be.
struct Anchor {
    std::optional<double> left;
    std::optional<double> centerX;
    std::optional<double> right;
    std::optional<double> top;
    std::optional<double> centerY;
    std::optional<double> bottom;
    std::optional<Point> middle; ///< From the group's origin, in place of all the above.
};

inline constexpr Anchor CENTERED{.centerX = 0, .centerY = 0};

/// Covers the whole group, however large it becomes.
inline constexpr Anchor FILLING{.left = 0, .right = 0, .top = 0, .bottom = 0};

inline Anchor centeredAt(double x, double y) {
    return {.middle = Point{x, y}};
}

/// Keeps anchored children in place as they change, by their scaled bounds: a centred child grows from its middle.
class LayoutGroup : public Sprite {
public:
    LayoutGroup() = default;
    LayoutGroup(double width, double height) : size(Point{width, height}) {}

    /// Without a size the group reaches from its origin to the far corner of the children that are not anchored, such
    /// as a background picture.
    std::optional<Point> size;

    /// Adds a child on top of the others.
    template <class T>
    T& place(std::shared_ptr<T> child, const Anchor& anchor) {
        setAnchor(*child, anchor);
        return add(std::move(child));
    }

    /// Makes a new child on top of the others.
    template <class T, class... Args>
    T& place(const Anchor& anchor, Args&&... args) {
        return place(std::make_shared<T>(std::forward<Args>(args)...), anchor);
    }

    void setAnchor(DisplayObject& child, const Anchor& anchor);

    Rect localBounds() override;
    void layOut() override;

protected:
    void onChildRemoved(DisplayObject& child) override;

private:
    struct Placement {
        DisplayObject* child;
        Anchor anchor;
    };

    Placement* findPlacement(const DisplayObject& child);

    std::vector<Placement> placements_;
};

/// Lines of children, from left to right and from top to bottom.
struct BoxLayout {
    std::size_t perLine = 1;
    Point gap{};
    Point padding{};             ///< Left and right, above and below.
    Align align = Align::CENTER; ///< Of each line under the widest. Within a line the middles are level.

    static BoxLayout row(double gap, double padding = 0) { return {SIZE_MAX, {gap, 0}, {padding, 0}}; }
    static BoxLayout tiles(std::size_t columns, Point gap, Point padding = {}) { return {columns, gap, padding}; }

    static BoxLayout column(double gap, double padding = 0, Align align = Align::CENTER) {
        return {1, {0, gap}, {0, padding}, align};
    }
};

/// As large as its visible children and its padding; a hidden child leaves no hole.
class Box : public Sprite {
public:
    explicit Box(const BoxLayout& boxLayout) : layout(boxLayout) {}

    BoxLayout layout;

    Rect localBounds() override;
    void layOut() override;

private:
    struct Line {
        std::size_t end;
        std::size_t count = 0;
        Point size{};
    };

    Line lineFrom(std::size_t first) const;
};

} // namespace tormalo
