/*
 * Shows progress as dots or as a bar. The dots are made anew by each show, and a tap only
 * dispatches the page it asks for: the lit dot stays where it is until show is called with the new
 * index. The bar lays a nine-grid fill over the room that the padding leaves inside the track, and
 * changes only the fill's width and visibility.
 */
#include "framework/controls/Indicators.h"

namespace tormalo {

PageIndicator::PageIndicator(const Texture& normalSymbol, const Texture& selectedSymbol, double gap, double padding)
    : Box(BoxLayout::row(gap)),
      normalSymbol_(normalSymbol),
      selectedSymbol_(selectedSymbol),
      touches_(touched.connect([this](const Touch& touch) { follow(touch); })) {
    layout.padding = Point(padding);
    show(0, 1);
}

void PageIndicator::show(int selectedIndex, int pageCount) {
    // With no pages the index becomes 0, and no dot is there to carry it.
    selectedIndex_ = std::clamp(selectedIndex, 0, std::max(pageCount - 1, 0));
    removeChildren();
    for (int page = 0; page < pageCount; ++page)
        add<Image>(page == selectedIndex_ ? selectedSymbol_ : normalSymbol_);
}

DisplayObject* PageIndicator::hitTestLocal(Point point) {
    // The whole box counts as hit, including gaps and padding, so a tap need not meet a dot.
    return !children().empty() && localBounds().contains(point) ? this : nullptr;
}

void PageIndicator::follow(const Touch& touch) {
    const Point point = globalToLocal(touch.position);
    if (touch.phase != TouchPhase::ENDED || !hitTestLocal(point))
        return;
    // The lit dot's bounds are compared with the tap, so the dots need their places first, even if
    // they were only just added.
    layOut();
    const Rect lit = children()[static_cast<std::size_t>(selectedIndex_)]->bounds();
    if (point.x < lit.x && selectedIndex_ > 0)
        pageRequested.dispatch(selectedIndex_ - 1);
    else if (point.x > lit.right() && selectedIndex_ + 1 < std::ssize(children()))
        pageRequested.dispatch(selectedIndex_ + 1);
}

ProgressBar::ProgressBar(const Texture& track, const Texture& fill, const Insets& padding)
    : LayoutGroup(track.width, track.height),
      room_(Rect::between({padding.left, padding.top}, {track.width - padding.right, track.height - padding.bottom})) {
    add<Image>(track);
    fill_ = &add<Image>(fill);
    // Each end is half the height, as for a round cap, but leaves a middle at least 2 wide to
    // stretch: a fill of 40 by 20 gets ends of 10, one of 20 by 20 gets ends of 9.
    const double end = std::min(fill.height / 2, fill.width / 2 - 1);
    fill_->scale9Grid = Rect{end, 0, fill.width - 2 * end, fill.height};
    fill_->setPosition(room_.x, room_.y);
    setProgress(0, 1);
}

void ProgressBar::setProgress(double value, double maximum) {
    const double share = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0;
    // The fill never gets narrower than its two ends. With ends of 10 and a room 200 wide, a share
    // of a half gives 110, and a share of 0 hides the fill instead.
    const double bothEnds = 2 * fill_->scale9Grid->x;
    fill_->visible = share > 0;
    fill_->size = Point{std::lerp(bothEnds, room_.width, share), room_.height};
}

} // namespace tormalo
