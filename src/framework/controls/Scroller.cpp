/*
 * Moves content behind a clipping window by a single position along one axis, which laying out
 * turns into the content's place. Touches are followed for one finger at a time, and become a drag
 * past a threshold. Each frame then does one thing: it measures the speed of the drag, springs
 * towards a target, or coasts. A drag clears the target; the wheel, a release between pages and a
 * position beyond the ends set one. The list adds a bar and a way to jump to a row.
 */
#include "framework/controls/Scroller.h"

#include "framework/display/Stage.h"

namespace tormalo {
namespace {

constexpr double DRAG_THRESHOLD = 10;
constexpr double EDGE_GIVE = 0.4; ///< The share of a finger's way that the content follows beyond its ends.
constexpr double WHEEL_STEP = 80;
constexpr double REST_DISTANCE = 0.1;

// Pixels a second.
constexpr double REST_SPEED = 8;
constexpr double CATCH_SPEED = 200; ///< Above it a touch only stops the content, and presses nothing.
constexpr double FLICK_SPEED = 300; ///< Turns the page however short the swipe.
constexpr double MAX_SPEED = 4000;

// Rates of exponential decay, per second.
constexpr double FRICTION = 2.5;
constexpr double SPRING_RATE = 18;
// The higher it is, the sooner the measured speed forgets earlier frames.
constexpr double FINGER_MEMORY = 25;

constexpr double BAR_WIDTH = 4;
constexpr double BAR_MARGIN = 8;
constexpr double BAR_ALPHA = 0.55;
/// However long the list, the bar stays long enough to be seen and followed.
constexpr double BAR_MIN_LENGTH = 48;

} // namespace

Scroller::Scroller(Point viewSize, Axis axis, const BoxLayout& layout)
    : content(add<Box>(layout)), axis_(axis), touches_(touched.connect([this](const Touch& touch) { follow(touch); })) {
    clipRect = Rect::between({}, viewSize);
}

double Scroller::maxPosition() const {
    // Content shorter than the window gives 0, which leaves 0 as the only position within the
    // ends.
    return std::max(along(content.localBounds().size() - clipRect->size()), 0.0);
}

int Scroller::pageCount() const {
    // With 900 to scroll and pages of 300, there are 3 steps and so 4 pages.
    return pageLength > 0 ? static_cast<int>(std::lround(maxPosition() / pageLength)) + 1 : 1;
}

void Scroller::jumpTo(double position) {
    position_ = clamped(position);
    velocity_ = 0;
    target_.reset();
    turnToPageAt(position_);
}

void Scroller::scrollTo(double position) {
    // The speed is kept, so the spring carries on from the present motion. The page changes at
    // once, before the content gets there.
    target_ = clamped(position);
    turnToPageAt(*target_);
}

void Scroller::layOut() {
    const Point centered = (clipRect->size() - content.localBounds().size()) / 2.0;
    if (axis_ == Axis::HORIZONTAL)
        content.setPosition(-position_, centered.y);
    else
        content.setPosition(centered.x, -position_);
}

bool Scroller::onWheel(double notches) {
    if (finger_ || maxPosition() == 0)
        return false;
    if (pageLength > 0) {
        // A touch pad sends fractions of a notch.
        wheelNotches_ = std::modf(wheelNotches_ + notches, &notches);
        // Only whole notches turn pages, and the rest is kept: three events of 0.4 make 1.2, which
        // turns one page and leaves 0.2.
        scrollToPage(page_ + static_cast<int>(notches));
    } else {
        // Counts from the target, not the position, so that quick notches add up while the content
        // is still on its way.
        scrollTo(target_.value_or(position_) + notches * WHEEL_STEP);
    }
    return true;
}

DisplayObject* Scroller::hitTestLocal(Point point) {
    DisplayObject* child = Sprite::hitTestLocal(point);
    // Gaps between the children count as the scroller itself, so a drag can start there too.
    return !child && clipRect->contains(point) ? this : child;
}

void Scroller::onAddedToStage() {
    frames_ = stage()->enterFrame.connect([this](double seconds) { advance(seconds); });
}

void Scroller::onRemovedFromStage() {
    frames_.disconnect();
    finger_.reset();
    // No frames arrive off the stage, so a motion under way is finished here: at the page it was
    // heading for, or where it is, brought back within the ends.
    jumpTo(pageLength > 0 ? page_ * pageLength : position_);
}

void Scroller::follow(const Touch& touch) {
    const double at = along(globalToLocal(touch.position));
    if (touch.phase == TouchPhase::BEGAN && !finger_ && maxPosition() > 0) {
        finger_ = {touch.id, at, page_};
        // Dragging at once captures the touch, so that nothing inside is pressed. A slower coast
        // just stops, while a spring runs on until the finger really drags.
        if (std::abs(velocity_) > CATCH_SPEED)
            beginDrag();
        else if (!target_)
            velocity_ = 0;
        return;
    }
    if (!finger_ || finger_->id != touch.id)
        return;
    if (touch.phase != TouchPhase::MOVED) {
        release();
    } else if (finger_->isDragging) {
        // The old place less the new one: a finger that moves left or up raises the position.
        dragBy(std::exchange(finger_->at, at) - at);
    } else if (const double way = finger_->at - at; std::abs(way) > DRAG_THRESHOLD) {
        finger_->at = at;
        beginDrag();
        // The threshold is taken off so that the content does not jump when the drag starts: a way
        // of 13 moves it by 3.
        dragBy(way - std::copysign(DRAG_THRESHOLD, way));
    }
}

void Scroller::beginDrag() {
    finger_->isDragging = true;
    velocity_ = 0;
    target_.reset();
    stage()->captureTouch(finger_->id, *this);
}

void Scroller::dragBy(double way) {
    const double inside = clamped(position_);
    // Undoes the resistance, adds the finger's way and resists again. From -20, the finger stands
    // at -50; 10 further makes -60, and the position becomes -24. This way the content retraces
    // its path when the finger comes back.
    const double unresisted = inside + (position_ - inside) / EDGE_GIVE + way;
    const double newInside = clamped(unresisted);
    const double position = newInside + (unresisted - newInside) * EDGE_GIVE;
    // Adds what the content really moved, so the speed taken from it includes the resistance
    // beyond the ends.
    finger_->way += position - std::exchange(position_, position);
    turnToPageAt(position_);
}

void Scroller::release() {
    const Finger finger = *std::exchange(finger_, std::nullopt);
    // A touch that never became a drag leaves any spring towards a target running.
    if (!finger.isDragging)
        return;
    velocity_ = std::clamp(velocity_, -MAX_SPEED, MAX_SPEED);
    if (pageLength <= 0)
        return;
    const bool isFlick = std::abs(velocity_) > FLICK_SPEED;
    const double pages = position_ / pageLength;
    // A flick goes to the next page in its direction: at 340 with pages of 300, forwards gives
    // page 2 and backwards page 1.
    const int ahead = static_cast<int>(velocity_ > 0 ? std::ceil(pages) : std::floor(pages));
    // A flick that has barely passed a page stops there.
    scrollToPage(isFlick && page_ == finger.firstPage ? ahead : page_);
}

void Scroller::advance(double seconds) {
    if (seconds <= 0)
        return;
    // Blends this frame's speed with the earlier one by elapsed time; a frame of 0.02 seconds
    // keeps about 61 percent of the old. Frames without movement pull it towards 0, so a finger
    // that rests before it lifts does not fling.
    if (finger_ && finger_->isDragging)
        velocity_ = std::lerp(std::exchange(finger_->way, 0) / seconds, velocity_, std::exp(-FINGER_MEMORY * seconds));
    else if (target_)
        spring(seconds);
    else if (const double inside = clamped(position_); inside != position_)
        target_ = inside;
    else
        coast(seconds);
}

void Scroller::coast(double seconds) {
    // The distance is the exact sum of the decaying speed, whatever the frame length. A speed of
    // 1000 carries the content just under 400 pixels.
    const double slower = velocity_ * std::exp(-FRICTION * seconds);
    position_ += (velocity_ - slower) / FRICTION;
    velocity_ = std::abs(slower) < REST_SPEED ? 0 : slower;
}

/// A critically damped spring, solved exactly so that it feels the same at any frame rate.
void Scroller::spring(double seconds) {
    const double offset = position_ - *target_;
    const double drive = velocity_ + SPRING_RATE * offset;
    const double decay = std::exp(-SPRING_RATE * seconds);
    position_ = *target_ + (offset + drive * seconds) * decay;
    velocity_ = (velocity_ - SPRING_RATE * drive * seconds) * decay;
    // Both have to be small, since content that passes the target at speed is near it but not at
    // rest. The jump then lands exactly and clears the target.
    if (std::abs(position_ - *target_) < REST_DISTANCE && std::abs(velocity_) < REST_SPEED)
        jumpTo(*target_);
}

void Scroller::turnToPageAt(double position) {
    if (pageLength <= 0)
        return;
    // Clamped first, so that giving way beyond an end does not name a page outside the content.
    const int page = static_cast<int>(std::lround(clamped(position) / pageLength));
    // The page is stored before the signal goes out, so listeners already read the new one, and
    // hear nothing when it stays the same.
    if (std::exchange(page_, page) != page)
        pageChanged.dispatch(page);
}

List::List(Point viewSize, const BoxLayout& layout) : Scroller(viewSize, Axis::VERTICAL, layout) {}

void List::jumpToItem(std::size_t index) {
    if (index >= content.children().size())
        return;
    // Rows that were only just added have no places yet, and the jump is worked out from their
    // bounds.
    content.layOut();
    jumpTo(content.children()[index]->bounds().center().y - clipRect->height / 2);
}

void List::draw(Painter& painter, const DrawState& state) {
    Scroller::draw(painter, state);
    const double hidden = maxPosition();
    // Besides hiding the bar, this keeps the division by `hidden` below from meeting 0.
    if (hidden == 0)
        return;
    // The bar's share of the track is the window's share of the content: a window of 400 with 1200
    // hidden has a track of 384 and a bar of 96. In a very short window the track's height caps
    // even the least length.
    const Rect track{clipRect->width - BAR_WIDTH, BAR_MARGIN, BAR_WIDTH, clipRect->height - 2 * BAR_MARGIN};
    const double length =
        std::min(std::max(track.height * clipRect->height / (clipRect->height + hidden), BAR_MIN_LENGTH), track.height);
    // Beyond the ends, where the content gives way, the bar runs out of its track and is cut.
    const Rect bar{track.x, track.y + position() / hidden * (track.height - length), track.width, length};
    painter.fill(state.nested({}, BAR_ALPHA), bar.intersectedWith(track), WHITE);
}

} // namespace tormalo
