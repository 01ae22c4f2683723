#pragma once
/// Where a page of pictures is clear and where it is solid, so that a renderer can leave out what could not be seen.

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace tormalo {

/// Texels from `low` up to but not including `high`.
struct TexelBox {
    glm::ivec2 low{0, 0};
    glm::ivec2 high{0, 0};
};

/// Kept in blocks of texels: a block is clear when every texel in it is clear, solid when every texel is. A quad that
/// samples only clear blocks draws nothing, and one that samples only solid blocks hides all that lies under it. The
/// page's rows are told to it in order, as they are handed to the driver.
class PageCoverage {
public:
    /// Texels a side of a block: small enough for the clear middle of a stretched vignette or the solid face of a card
    /// to show, and large enough that a large page's map takes a sixty-fourth of a texel each.
    static constexpr int BLOCK = 8;

    PageCoverage() = default;
    explicit PageCoverage(glm::ivec2 size);

    /// Takes the next row: premultiplied red, green, blue and alpha bytes, a texel after another.
    void addRow(std::span<const std::uint8_t> row);

    /// Whether every texel in the box is clear, or solid; texels beyond the page count as its edge's, as the driver
    /// samples them. Until the last row has come, nothing is either.
    bool isClear(const TexelBox& box) const { return isEvery(box, INK); }
    bool isSolid(const TexelBox& box) const { return isEvery(box, GAP); }

    /// Where the box has texels that are not clear: for each row of blocks, the runs of blocks with some, cut to the
    /// box. False, with nothing found, until the last row has come.
    bool findInk(const TexelBox& box, std::vector<TexelBox>& runs) const;

    glm::ivec2 size() const { return size_; }

private:
    static constexpr std::uint8_t INK = 1; ///< Some texel of the block is not clear.
    static constexpr std::uint8_t GAP = 2; ///< Some texel of the block is not solid.

    bool isEvery(const TexelBox& box, std::uint8_t unwanted) const;

    glm::ivec2 size_{0, 0};
    glm::ivec2 blocks_{0, 0};
    int rows_ = 0;
    std::vector<std::uint8_t> flags_; ///< A block after another, row by row of blocks.
};

} // namespace tormalo
