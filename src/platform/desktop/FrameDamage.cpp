#include "platform/desktop/FrameDamage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <functional>
#include <limits>
#include <string_view>

namespace tormalo {
namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;

/// How far ahead a quad is looked for in the other frame, when the two frames part ways.
constexpr std::size_t LOOKAHEAD = 32;

/// Two boxes become one when that draws no more than this many pixels twice or for nothing: each box is a pass of
/// draw calls, but the runs of a picture's ink that lie apart are worth drawing apart.
constexpr std::int64_t SLACK_PIXELS = std::int64_t{32} * 32;

/// More passes than this cost more in draw calls than they save in pixels.
constexpr std::size_t MAX_BOXES = 24;

/// Joining boxes two by two costs the square of their number, so past this many they are joined down at once.
constexpr std::size_t MOST_BOXES_JOINED = 4 * MAX_BOXES;

/// Past this share of the picture, one pass over the whole is cheaper: up to it, what the boxes leave out saves more
/// filling than their draw calls cost, as when every cell of the board lights up at a change of turn.
constexpr double WHOLE_SHARE = 0.75;

std::int64_t wasteOfUniting(const PixelBox& one, const PixelBox& other) {
    return one.unitedWith(other).area() - one.area() - other.area() + one.intersectedWith(other).area();
}

/// A quad's vertices as they go to the driver: two that are alike in every bit are drawn alike.
std::string_view bytesOf(const std::vector<Vertex>& vertices, std::size_t quad) {
    return {reinterpret_cast<const char*>(&vertices[quad * VERTICES_PER_QUAD]), VERTICES_PER_QUAD * sizeof(Vertex)};
}

std::uint64_t digestOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

bool drawAlike(const DrawBatch& one, const DrawBatch& other) {
    return one.page == other.page && one.opaque == other.opaque && one.clip == other.clip;
}

} // namespace

PixelBox PixelBox::unitedWith(const PixelBox& other) const {
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

PixelBox PixelBox::intersectedWith(const PixelBox& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

void FrameDamage::compare(const DrawList& next, Point scale, glm::ivec2 size, const InkOfPage& inkOf) {
    if (scale != scale_ || size != size_)
        isWhole_ = true;
    scale_ = scale;
    size_ = size;
    // Filled before the swap, since `next` may be the frame shown.
    before_.list = next;
    measure(before_);
    std::swap(before_, shown_);

    changed_.clear();
    inkOf_ = inkOf;
    if (!isWhole_)
        matchQuads();
    mergeDown();
    if (isWhole_)
        changed_.assign(1, PixelBox{{0, 0}, size_});
    else
        cutOverlaps();
    isWhole_ = false;
}

void FrameDamage::measure(Frame& frame) const {
    const PixelBox whole{{0, 0}, size_};
    frame.quads.clear();
    frame.clips.clear();
    frame.digests.clear();
    frame.batches.clear();
    std::size_t quad = 0;
    for (const DrawBatch& batch : frame.list.batches) {
        PixelBox clip = whole;
        if (batch.clip) {
            // Rounded as the scissor is.
            const glm::ivec2 low = glm::round(batch.clip->topLeft() * scale_);
            const glm::ivec2 high = glm::round((batch.clip->topLeft() + batch.clip->size()) * scale_);
            clip = clip.intersectedWith({low, high});
        }
        frame.clips.push_back(clip);
        const std::uint64_t batchDigest =
            static_cast<std::uint64_t>(batch.page) * 0x9E3779B97F4A7C15ULL ^ (batch.opaque ? 1 : 0) ^
            (batch.clip ? digestOf({reinterpret_cast<const char*>(&*batch.clip), sizeof(Rect)}) << 1U : 0);
        for (const std::size_t end = quad + batch.quadCount; quad < end; ++quad) {
            const Vertex* corners = &frame.list.vertices[quad * VERTICES_PER_QUAD];
            glm::vec2 low = {corners[0].x, corners[0].y};
            glm::vec2 high = low;
            for (std::size_t corner = 1; corner < VERTICES_PER_QUAD; ++corner) {
                low = glm::min(low, glm::vec2(corners[corner].x, corners[corner].y));
                high = glm::max(high, glm::vec2(corners[corner].x, corners[corner].y));
            }
            // A pixel a side more than the quad's corners reach, for the rounding of the driver's arithmetic.
            const PixelBox reach{glm::ivec2(glm::floor(Point(low) * scale_)) - 1,
                                 glm::ivec2(glm::ceil(Point(high) * scale_)) + 1};
            frame.quads.push_back(reach.intersectedWith(clip));
            frame.digests.push_back(digestOf(bytesOf(frame.list.vertices, quad)) ^ batchDigest);
            frame.batches.push_back(static_cast<std::uint32_t>(frame.clips.size() - 1));
        }
    }
}

bool FrameDamage::isSameQuad(std::size_t before, std::size_t now) const {
    return before_.digests[before] == shown_.digests[now] &&
           drawAlike(before_.list.batches[before_.batches[before]], shown_.list.batches[shown_.batches[now]]) &&
           bytesOf(before_.list.vertices, before) == bytesOf(shown_.list.vertices, now);
}

/// Pairs the quads of the two frames in order, greedily: what is left unpaired is damage. Any pairing in order gives
/// the right damage; a good one gives little.
void FrameDamage::matchQuads() {
    std::size_t before = 0;
    std::size_t now = 0;
    std::size_t beforeEnd = before_.quads.size();
    std::size_t nowEnd = shown_.quads.size();
    // Most frames change a few quads in the middle, or add or remove a run of them there.
    while (before < beforeEnd && now < nowEnd && isSameQuad(before, now)) {
        ++before;
        ++now;
    }
    while (before < beforeEnd && now < nowEnd && isSameQuad(beforeEnd - 1, nowEnd - 1)) {
        --beforeEnd;
        --nowEnd;
    }
    const auto removed = [&](std::size_t count) {
        for (const std::size_t end = before + count; before < end; ++before)
            addQuad(before_, before);
    };
    const auto added = [&](std::size_t count) {
        for (const std::size_t end = now + count; now < end; ++now)
            addQuad(shown_, now);
    };
    while (before < beforeEnd && now < nowEnd && !isWhole_) {
        if (isSameQuad(before, now)) {
            ++before;
            ++now;
            continue;
        }
        std::size_t skip = 1;
        while (skip <= LOOKAHEAD && !(before + skip < beforeEnd && isSameQuad(before + skip, now)) &&
               !(now + skip < nowEnd && isSameQuad(before, now + skip)))
            ++skip;
        if (skip > LOOKAHEAD) {
            removed(1);
            added(1);
        } else if (before + skip < beforeEnd && isSameQuad(before + skip, now)) {
            removed(skip);
        } else {
            added(skip);
        }
    }
    removed(beforeEnd - before);
    added(nowEnd - now);
}

void FrameDamage::addQuad(const Frame& frame, std::size_t quad) {
    const DrawBatch& batch = frame.list.batches[frame.batches[quad]];
    // An opaque batch draws its clear texels too.
    if (batch.opaque || !inkOf_ || !addInk(frame, quad, inkOf_(batch.page)))
        add(frame.quads[quad]);
}

/// The boxes of the screen that the quad's runs of ink reach. False, with nothing added, where they are not known or
/// the quad is not a parallelogram with its page's texels laid straight across it.
bool FrameDamage::addInk(const Frame& frame, std::size_t quad, const PageInk& ink) {
    if (!ink.coverage || isWhole_)
        return false;
    const Vertex* corners = &frame.list.vertices[quad * VERTICES_PER_QUAD];
    const auto at = [&](int corner) { return glm::vec2(corners[corner].x, corners[corner].y) * glm::vec2(scale_); };
    const auto uvAt = [&](int corner) { return glm::vec2(corners[corner].u, corners[corner].v); };
    const glm::mat2 uvSides(uvAt(1) - uvAt(0), uvAt(2) - uvAt(0));
    constexpr float TOLERANCE = 1e-4F;
    if (std::abs(glm::determinant(uvSides)) < TOLERANCE * TOLERANCE ||
        glm::length(at(3) - at(1) - at(2) + at(0)) > TOLERANCE * 10 ||
        glm::length(uvAt(3) - uvAt(1) - uvAt(2) + uvAt(0)) > TOLERANCE)
        return false;
    const glm::mat2 sides(at(1) - at(0), at(2) - at(0));
    const glm::mat2 toShare = glm::inverse(uvSides);
    const glm::vec2 texels(ink.coverage->size());
    glm::vec2 uvLow = glm::min(glm::min(uvAt(0), uvAt(1)), glm::min(uvAt(2), uvAt(3)));
    glm::vec2 uvHigh = glm::max(glm::max(uvAt(0), uvAt(1)), glm::max(uvAt(2), uvAt(3)));
    // A texel a side more, which the filtering reaches.
    inkRuns_.clear();
    if (!ink.coverage->findInk({glm::ivec2(glm::floor(uvLow * texels)) - 1, glm::ivec2(glm::ceil(uvHigh * texels)) + 1},
                               inkRuns_))
        return false;
    const PixelBox& reach = frame.quads[quad];
    for (const TexelBox& run : inkRuns_) {
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        for (const glm::ivec2 texel :
             {run.low, run.high, glm::ivec2(run.low.x, run.high.y), glm::ivec2(run.high.x, run.low.y)}) {
            const glm::vec2 spot = at(0) + sides * (toShare * (glm::vec2(texel) / texels - uvAt(0)));
            low = glm::min(low, spot);
            high = glm::max(high, spot);
        }
        add(PixelBox{glm::ivec2(glm::floor(low)) - ink.reach, glm::ivec2(glm::ceil(high)) + ink.reach}.intersectedWith(
            reach));
    }
    return true;
}

void FrameDamage::add(PixelBox box) {
    if (box.isEmpty() || isWhole_)
        return;
    for (auto other = changed_.begin(); other != changed_.end();) {
        if (wasteOfUniting(box, *other) <= SLACK_PIXELS) {
            box = box.unitedWith(*other);
            changed_.erase(other);
            other = changed_.begin();
        } else {
            ++other;
        }
    }
    changed_.push_back(box);
    std::int64_t area = 0;
    for (const PixelBox& each : changed_)
        area += each.area();
    isWhole_ = static_cast<double>(area) > WHOLE_SHARE * static_cast<double>(size_.x) * size_.y;
    if (!isWhole_ && changed_.size() > MOST_BOXES_JOINED)
        mergeDown();
}

void FrameDamage::mergeDown() {
    while (changed_.size() > MAX_BOXES) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        for (std::size_t one = 0; one < changed_.size(); ++one)
            for (std::size_t other = one + 1; other < changed_.size(); ++other)
                if (wasteOfUniting(changed_[one], changed_[other]) <
                    wasteOfUniting(changed_[cheapest.first], changed_[cheapest.second]))
                    cheapest = {one, other};
        const PixelBox united = changed_[cheapest.first].unitedWith(changed_[cheapest.second]);
        changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
        add(united);
    }
}

/// Boxes that overlap would draw where they do twice, so each keeps only the pieces that the boxes before it leave: a
/// band above and one below what they share, and the two sides of it in between.
void FrameDamage::cutOverlaps() {
    apart_.clear();
    for (const PixelBox& box : changed_) {
        pieces_.assign(1, box);
        for (const PixelBox& other : apart_) {
            for (std::size_t piece = 0, count = pieces_.size(); piece < count;) {
                const PixelBox whole = pieces_[piece];
                const PixelBox shared = whole.intersectedWith(other);
                if (shared.isEmpty()) {
                    ++piece;
                    continue;
                }
                pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(piece));
                --count;
                for (const PixelBox left : {PixelBox{whole.low, {whole.high.x, shared.low.y}},
                                            PixelBox{{whole.low.x, shared.high.y}, whole.high},
                                            PixelBox{{whole.low.x, shared.low.y}, {shared.low.x, shared.high.y}},
                                            PixelBox{{shared.high.x, shared.low.y}, {whole.high.x, shared.high.y}}})
                    if (!left.isEmpty())
                        pieces_.push_back(left);
            }
        }
        apart_.insert(apart_.end(), pieces_.begin(), pieces_.end());
    }
    std::swap(changed_, apart_);
}

} // namespace tormalo
