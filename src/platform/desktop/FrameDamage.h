#pragma once
/// Works out where a frame of quads can look different from the one before it, so that only those parts are drawn.

#include "platform/Graphics.h"
#include "platform/desktop/PageCoverage.h"

#include <glm/vec2.hpp>

#include <functional>

namespace tormalo {

/// Whole pixels from `low` up to but not including `high`, counted from the top left.
struct PixelBox {
    glm::ivec2 low{0, 0};
    glm::ivec2 high{0, 0};

    bool isEmpty() const { return high.x <= low.x || high.y <= low.y; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{high.x - low.x} * (high.y - low.y); }
    PixelBox unitedWith(const PixelBox& other) const;
    PixelBox intersectedWith(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// Where a page's pictures have ink, as far as it is known, and how many pixels beyond a texel its drawing can reach:
/// more than one where the driver samples a smaller copy of the page.
struct PageInk {
    const PageCoverage* coverage = nullptr;
    int reach = 1;
};

/// A pixel shows the quads that cover it, in their order. Where every quad that covers a pixel is in both frames, in
/// the same order and unchanged, the pixel is the same; the damage is where the quads that were added, removed or
/// changed can reach. Where the ink of a quad's page is known, that is only where its texels are not clear, unless its
/// batch is opaque.
class FrameDamage {
public:
    using InkOfPage = std::function<PageInk(PageId)>;

    /// Compares `next` with the frame before and keeps it. `scale` takes the screen to the pixels of a picture of
    /// `size`; a change of either changes everything. The pages must not have changed since the frame before.
    void compare(const DrawList& next, Point scale, glm::ivec2 size, const InkOfPage& inkOf = {});

    /// Where the last frame compared differs from the one before: a few boxes that do not overlap, or none.
    const std::vector<PixelBox>& changed() const { return changed_; }

    /// Whether all of the picture changed, as after a resize: then `changed` is the one box of all of it.
    bool changedAll() const { return !changed_.empty() && changed_.front() == PixelBox{{0, 0}, size_}; }

    /// The last frame compared.
    const DrawList& shown() const { return shown_.list; }

    /// Of the picture that the last frame was compared for.
    glm::ivec2 size() const { return size_; }

    /// Takes the screen to that picture's pixels.
    Point scale() const { return scale_; }

    /// The pixels that each quad of the last frame can reach.
    const std::vector<PixelBox>& quadBoxes() const { return shown_.quads; }

    /// The pixels that each batch of the last frame can reach: its clip, or the whole picture.
    const std::vector<PixelBox>& clipBoxes() const { return shown_.clips; }

    /// The next comparison finds everything changed: after a resize, or when the window was uncovered.
    void redrawAll() { isWhole_ = true; }

private:
    /// A frame, and for each of its quads where it can draw and a digest of everything that decides what it draws.
    struct Frame {
        DrawList list;
        std::vector<PixelBox> quads;
        std::vector<PixelBox> clips;
        std::vector<std::uint64_t> digests;
        std::vector<std::uint32_t> batches; ///< The batch of each quad.
    };

    void measure(Frame& frame) const;
    bool isSameQuad(std::size_t before, std::size_t now) const;
    void matchQuads();
    void addQuad(const Frame& frame, std::size_t quad);
    bool addInk(const Frame& frame, std::size_t quad, const PageInk& ink);
    void add(PixelBox box);
    void mergeDown();
    void cutOverlaps();

    Frame before_; ///< The frame before the last one compared, whose quads it was paired with; the next reuses it.
    Frame shown_;
    std::vector<PixelBox> changed_;
    std::vector<PixelBox> apart_;  ///< The boxes cut so far, while overlaps are cut.
    std::vector<PixelBox> pieces_; ///< What is left of the box being cut.
    InkOfPage inkOf_;
    std::vector<TexelBox> inkRuns_;
    Point scale_{0, 0};
    glm::ivec2 size_{0, 0};
    bool isWhole_ = true;
};

} // namespace tormalo
