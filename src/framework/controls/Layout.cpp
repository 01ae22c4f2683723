/*
 * Places children by anchors or in lines. A group keeps its anchors in a list beside its children;
 * laying out reads the group's room, stretches each anchored child where both edges are given, and
 * then moves it. A box has no such list: it measures its visible children line by line, once for
 * its own size and once more to place them. Both move a child by the difference between where its
 * bounds are and where they should be, so its origin need not be its corner.
 */
#include "framework/controls/Layout.h"

#include "framework/display/Images.h"

#include <stdexcept>

namespace tormalo {
namespace {

using Distance = std::optional<double>;

/// Where a child's near edge belongs along one axis that has `spare` more room than the child takes.
Distance nearEdge(Distance start, Distance center, Distance end, double spare) {
    // A centre wins over the edges, and the far edge over the near one. With 60 to spare, a centre
    // of 0 gives 30 and a far distance of 10 gives 50. For a child stretched between 10 and 20 in
    // a room of 100, the spare is 30 and the far edge gives 10, which is the near distance too.
    if (center)
        return spare / 2 + *center;
    return end ? Distance(spare - *end) : start;
}

/// The room between both edges, where both are given.
Distance between(Distance start, Distance end, double room) {
    // Never negative: edges that ask for more than the room leave a length of 0.
    return start && end ? Distance(std::max(room - *start - *end, 0.0)) : std::nullopt;
}

bool isStretchable(DisplayObject& child) {
    return dynamic_cast<LayoutGroup*>(&child) || dynamic_cast<Quad*>(&child) || dynamic_cast<Image*>(&child);
}

/// `width` and `height` are in the group's pixels, and the child may be scaled.
void stretch(DisplayObject& child, Distance width, Distance height) {
    if (!width && !height)
        return;
    // Sizes are set before scaling, so a child at scale 0.5 needs a size of 200 to cover 100. An
    // axis without both edges keeps its present extent, which for a group without a size becomes
    // fixed by this.
    const auto sized = [&](Point size) {
        return Point{width ? *width / child.scaleX : size.x, height ? *height / child.scaleY : size.y};
    };
    if (auto* group = dynamic_cast<LayoutGroup*>(&child))
        group->size = sized(group->localBounds().size());
    else if (auto* quad = dynamic_cast<Quad*>(&child))
        quad->size = sized(quad->size);
    else if (auto* image = dynamic_cast<Image*>(&child))
        image->size = sized(image->localBounds().size());
}

} // namespace

void LayoutGroup::setAnchor(DisplayObject& child, const Anchor& anchor) {
    const bool isStretched = (anchor.left && anchor.right) || (anchor.top && anchor.bottom);
    // Thrown before anything is stored, so a refused anchor leaves the group as it was, and
    // `place` does not get as far as adding the child.
    if (isStretched && !isStretchable(child))
        throw std::logic_error("Only groups, quads and images can be stretched between two edges");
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
        // Anchored children are left out because their places follow from these bounds. Corners
        // left of or above the origin do not count either, since the corner starts there.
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
        stretch(*child, between(anchor.left, anchor.right, room.x), between(anchor.top, anchor.bottom, room.y));
        // Read after stretching, as the spare room and the shift both depend on the new size.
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
    // Placements hold plain pointers, so the entry has to go when the child does.
    std::erase_if(placements_, [&](const Placement& placement) { return placement.child == &child; });
}

LayoutGroup::Placement* LayoutGroup::findPlacement(const DisplayObject& child) {
    const auto found = std::ranges::find(placements_, &child, &Placement::child);
    return found == placements_.end() ? nullptr : &*found;
}

Rect Box::localBounds() {
    Point extent{};
    // Each line adds a gap below itself, and the last one is taken off again: heights of 20 and 30
    // with a gap of 5 make 55. An empty box would come out at minus one gap, hence the floor of 0.
    for (Line line = lineFrom(0); line.count > 0; line = lineFrom(line.end))
        extent = {std::max(extent.x, line.size.x), extent.y + line.size.y + layout.gap.y};
    extent.y = std::max(extent.y - layout.gap.y, 0.0);
    return Rect::between({}, extent + 2.0 * layout.padding);
}

void Box::layOut() {
    // This is the width of the widest line. A narrower line is shifted by its share of the
    // difference.
    const double innerWidth = localBounds().width - 2 * layout.padding.x;
    double top = layout.padding.y;
    std::size_t next = 0;
    for (Line line = lineFrom(0); line.count > 0; line = lineFrom(line.end)) {
        double left = layout.padding.x + (innerWidth - line.size.x) * shareOf(layout.align);
        for (; next < line.end; ++next) {
            DisplayObject& child = *children()[next];
            // Skipped without a place or a gap, but still counted by `next`, which has to stay in
            // step with the line's end.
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

// Hidden children move the end along without counting, so a line of three with one hidden among
// them spans four children. A count of 0 tells the callers that nothing visible is left.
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
