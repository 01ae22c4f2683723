/*
 * Shows plain colour, pictures, frame loops and batches of still pictures through the painter. An
 * `Image` without a `size` is drawn as one texture; with a `size` it is cut into nine parts, whose
 * borders `stretched` moves to the new length. `MovieClip` swaps the texture that `Image` draws,
 * and `MeshBatch` shifts its own copies of the textures as they are added.
 */
#include "framework/display/Images.h"

#include <stdexcept>

namespace tormalo {
namespace {

using Cuts = std::array<double, 4>;

/// Where the three slices of one axis lie at a new length. Ends that no longer fit shrink together.
Cuts stretched(const Cuts& cuts, double length) {
    const double head = cuts[1];
    const double tail = cuts[3] - cuts[2];
    // Cuts of 0, 10, 30, 40 become 0, 10, 90, 100 at length 100. At length 10 the two ends would
    // need 20, so both are halved: 0, 5, 5, 10, with nothing left for the middle.
    const double shrink = head + tail > length ? length / (head + tail) : 1;
    return {0, head * shrink, length - tail * shrink, length};
}

Rect slice(const Cuts& across, const Cuts& down, std::size_t column, std::size_t row) {
    return Rect::between({across[column], down[row]}, {across[column + 1], down[row + 1]});
}

const Texture& firstOf(const std::vector<const Texture*>& frames) {
    // An empty list is refused here, which also keeps `advanceTime` from taking a remainder by
    // zero.
    if (frames.empty())
        throw std::invalid_argument("A clip needs at least one frame");
    return *frames.front();
}

} // namespace

Quad::Quad(double width, double height, Color fill, double opacity) : size(width, height), color(fill) {
    alpha = opacity;
}

void Image::draw(Painter& painter, const DrawState& state) {
    if (!size) {
        painter.drawTexture(state, *texture_, tint);
        return;
    }
    const Rect middle = scale9Grid.value_or(texture_->frame());
    const Cuts across{0, middle.x, middle.right(), texture_->width};
    const Cuts down{0, middle.y, middle.bottom(), texture_->height};
    const Cuts newAcross = stretched(across, size->x);
    const Cuts newDown = stretched(down, size->y);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawPart(state, *texture_, slice(across, down, column, row), slice(newAcross, newDown, column, row),
                             tint);
}

// The base is initialised before the members, so `firstOf` reads `frames` before it is moved from.
MovieClip::MovieClip(std::vector<const Texture*> frames, double framesPerSecond)
    : Image(firstOf(frames)), frames_(std::move(frames)), framesPerSecond_(framesPerSecond) {}

void MovieClip::advanceTime(double seconds) {
    if (beatClock_) {
        secondsHeld_ += seconds;
        // Time is held until the beat changes and then spent at once: 0.5 seconds held at 10
        // frames a second move the clip on by five frames.
        if (const double beat = beatClock_->beatsOf(beatSeconds_); beat == std::exchange(lastBeat_, beat))
            return;
        seconds = std::exchange(secondsHeld_, 0);
    }
    position_ += seconds * framesPerSecond_;
    // `position_` grows without wrapping and keeps its fraction; of four frames, position 9.5
    // shows frame 1.
    setTexture(*frames_[static_cast<std::size_t>(position_) % frames_.size()]);
}

void MovieClip::holdToBeats(const Juggler& clock, double beatSeconds) {
    beatClock_ = &clock;
    beatSeconds_ = beatSeconds;
    lastBeat_ = clock.beatsOf(beatSeconds);
}

void MeshBatch::add(const Texture& texture, Point topLeft) {
    const Rect frame{topLeft.x, topLeft.y, texture.width, texture.height};
    // `clear` leaves the old `bounds_` behind, so the first piece has to replace them.
    bounds_ = pieces_.empty() ? frame : bounds_.unitedWith(frame);
    Texture& piece = pieces_.emplace_back(texture);
    piece.region.x += topLeft.x;
    piece.region.y += topLeft.y;
}

void MeshBatch::draw(Painter& painter, const DrawState& state) {
    for (const Texture& piece : pieces_)
        painter.drawTexture(state, piece);
}

} // namespace tormalo
