#include "platform/desktop/FrameDamage.h"

#include <glm/common.hpp>

#include <functional>
#include <string_view>

namespace tormalo {
namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;

/// How far ahead a quad is looked for in the other frame, when the two frames part ways.
constexpr std::size_t LOOKAHEAD = 32;

/// Two boxes become one when that draws no more than this many pixels twice or for nothing: each box is a pass of
/// draw calls, and a software renderer works in tiles of this size anyway.
constexpr std::int64_t SLACK_PIXELS = std::int64_t{64} * 64;

/// More passes than this cost more in draw calls than they save in pixels.
constexpr std::size_t MAX_BOXES = 12;

/// Joining boxes two by two costs the square of their number; this many changes apart from each other are as good as a
/// change of everything.
constexpr std::size_t MOST_BOXES_JOINED = 4 * MAX_BOXES;

/// Past this share of the picture, one pass over the whole is cheaper.
constexpr double WHOLE_SHARE = 0.5;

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

void FrameDamage::compare(const DrawList& next, Point scale, glm::ivec2 size) {
    if (scale != scale_ || size != size_)
        isWhole_ = true;
    scale_ = scale;
    size_ = size;
    // Filled before the swap, since `next` may be the frame shown.
    before_.list = next;
    measure(before_);
    std::swap(before_, shown_);

    changed_.clear();
    if (!isWhole_)
        matchQuads();
    mergeDown();
    if (isWhole_)
        changed_.assign(1, PixelBox{{0, 0}, size_});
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
            add(before_.quads[before]);
    };
    const auto added = [&](std::size_t count) {
        for (const std::size_t end = now + count; now < end; ++now)
            add(shown_.quads[now]);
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
    isWhole_ = static_cast<double>(area) > WHOLE_SHARE * static_cast<double>(size_.x) * size_.y ||
               changed_.size() > MOST_BOXES_JOINED;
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

} // namespace tormalo
