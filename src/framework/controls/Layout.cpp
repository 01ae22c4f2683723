#include "framework/controls/Layout.h"

namespace tormalo {
namespace {

using Distance = std::optional<double>;

/// Where a child's near edge belongs along one axis that has `spare` more room than the child takes.
Distance nearEdge(Distance start, Distance center, Distance end, double spare) {
    if (center)
        return spare / 2 + *center;
    return end ? Distance(spare - *end) : start;
}

} // namespace

void LayoutGroup::setAnchor(DisplayObject& child, const Anchor& anchor) {
    if (Placement* placement = findPlacement(child))
        placement->anchor = anchor;
    else
        placements_.push_back({&child, anchor});
}

Rect LayoutGroup::localBounds() {
    if (size)
        return Rect::between({}, *size);
    Point corner{};
    for (const auto& child : children()) {
        if (child->visible && !findPlacement(*child)) {
            const Rect area = child->bounds();
            corner = {std::max(corner.x, area.right()), std::max(corner.y, area.bottom())};
        }
    }
    return Rect::between({}, corner);
}

void LayoutGroup::layOut() {
    if (placements_.empty())
        return;
    const Point room = localBounds().size();
    for (const auto& [child, anchor] : placements_) {
        const Rect area = child->bounds();
        if (anchor.middle) {
            const Point way = *anchor.middle - area.center();
            child->setPosition(child->x + way.x, child->y + way.y);
            continue;
        }
        if (const Distance left = nearEdge(anchor.left, anchor.centerX, anchor.right, room.x - area.width))
            child->x += *left - area.x;
        if (const Distance top = nearEdge(anchor.top, anchor.centerY, anchor.bottom, room.y - area.height))
            child->y += *top - area.y;
    }
}

void LayoutGroup::onChildRemoved(DisplayObject& child) {
    std::erase_if(placements_, [&](const Placement& placement) { return placement.child == &child; });
}

LayoutGroup::Placement* LayoutGroup::findPlacement(const DisplayObject& child) {
    const auto found = std::ranges::find(placements_, &child, &Placement::child);
    return found == placements_.end() ? nullptr : &*found;
}

Rect Box::localBounds() {
    Point extent{};
    for (Line line = lineFrom(0); line.count > 0; line = lineFrom(line.end))
        extent = {std::max(extent.x, line.size.x), extent.y + line.size.y + layout.gap.y};
    extent.y = std::max(extent.y - layout.gap.y, 0.0);
    return Rect::between({}, extent + 2.0 * layout.padding);
}

void Box::layOut() {
    const double innerWidth = localBounds().width - 2 * layout.padding.x;
    double top = layout.padding.y;
    std::size_t next = 0;
    for (Line line = lineFrom(0); line.count > 0; line = lineFrom(line.end)) {
        double left = layout.padding.x + (innerWidth - line.size.x) * shareOf(layout.align);
        for (; next < line.end; ++next) {
            DisplayObject& child = *children()[next];
            if (!child.visible)
                continue;
            const Rect area = child.bounds();
            child.x += left - area.x;
            child.y += top + (line.size.y - area.height) / 2 - area.y;
            left += area.width + layout.gap.x;
        }
        top += line.size.y + layout.gap.y;
    }
}

Box::Line Box::lineFrom(std::size_t first) const {
    Line line{first};
    for (; line.end < children().size() && line.count < layout.perLine; ++line.end) {
        DisplayObject& child = *children()[line.end];
        if (!child.visible)
            continue;
        const Rect area = child.bounds();
        line.size.x += area.width + (line.count++ > 0 ? layout.gap.x : 0);
        line.size.y = std::max(line.size.y, area.height);
    }
    return line;
}

} // namespace tormalo
