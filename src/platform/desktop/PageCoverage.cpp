/*
 * Boils a page's alpha down to two flags a block, so that questions about a box of texels look at
 * a few blocks and not at the pixels. Until the last row has come, they are answered with false.
 * `isEvery` tests whole blocks: a texel just outside the box can make it say no, but a yes holds
 * for the whole box.
 */
#include "platform/desktop/PageCoverage.h"

#include <glm/common.hpp>

namespace tormalo {
namespace {

constexpr std::size_t CHANNELS = 4;
constexpr std::uint8_t CLEAR = 0;
constexpr std::uint8_t SOLID = 255;

} // namespace

// The blocks are rounded up: a page 20 texels wide has 3, the last only 4 texels wide.
PageCoverage::PageCoverage(glm::ivec2 size)
    : size_(size),
      blocks_((size + PageCoverage::BLOCK - 1) / PageCoverage::BLOCK),
      flags_(static_cast<std::size_t>(blocks_.x) * blocks_.y) {}

void PageCoverage::addRow(std::span<const std::uint8_t> row) {
    if (rows_ == size_.y || row.size() != CHANNELS * size_.x)
        return;
    std::uint8_t* flags = &flags_[static_cast<std::size_t>(rows_++ / BLOCK) * blocks_.x];
    for (int block = 0; block < blocks_.x; ++block) {
        const int end = std::min(size_.x, (block + 1) * BLOCK);
        std::uint8_t found = 0;
        for (int texel = block * BLOCK; texel < end; ++texel) {
            const std::uint8_t alpha = row[CHANNELS * texel + 3];
            // Alpha 0 marks only a gap, 255 only ink, and anything between, such as 128, both, so
            // that its block is neither clear nor solid.
            found |= (alpha != CLEAR ? INK : 0) | (alpha != SOLID ? GAP : 0);
        }
        flags[block] |= found;
    }
}

bool PageCoverage::isEvery(const TexelBox& box, std::uint8_t unwanted) const {
    if (rows_ < size_.y || size_.x == 0 || size_.y == 0)
        return false;
    const glm::ivec2 low = glm::clamp(box.low, {0, 0}, size_ - 1) / BLOCK;
    // An empty box counts as the texel at `low`. On a page 20 wide, a box from -3 to 9 is clamped
    // to texels 0 to 8, which are blocks 0 and 1.
    const glm::ivec2 last = glm::clamp(glm::max(box.high - 1, box.low), {0, 0}, size_ - 1) / BLOCK;
    for (int y = low.y; y <= last.y; ++y)
        for (int x = low.x; x <= last.x; ++x)
            if ((flags_[static_cast<std::size_t>(y) * blocks_.x + x] & unwanted) != 0)
                return false;
    return true;
}

bool PageCoverage::findInk(const TexelBox& box, std::vector<TexelBox>& runs) const {
    if (rows_ < size_.y || size_.x == 0 || size_.y == 0)
        return false;
    // Texels beyond the page are sampled as its edge's.
    const glm::ivec2 low = glm::clamp(box.low, {0, 0}, size_ - 1);
    const glm::ivec2 high = glm::clamp(glm::max(box.high, box.low + 1), {1, 1}, size_);
    for (int y = low.y / BLOCK; y <= (high.y - 1) / BLOCK; ++y) {
        const std::uint8_t* flags = &flags_[static_cast<std::size_t>(y) * blocks_.x];
        for (int x = low.x / BLOCK; x <= (high.x - 1) / BLOCK; ++x) {
            if ((flags[x] & INK) == 0)
                continue;
            const int first = x;
            while (x < (high.x - 1) / BLOCK && (flags[x + 1] & INK) != 0)
                ++x;
            // On a page 20 wide with ink in blocks 1 and 2, the run is 8 to 24, and a box from 10
            // to 30 turns it into 10 to 30.
            const TexelBox run{{first * BLOCK, y * BLOCK}, {(x + 1) * BLOCK, (y + 1) * BLOCK}};
            // Where the box reaches past the page, the edge's texels stand for all beyond it.
            runs.push_back(
                {{run.low.x == 0 ? std::min(box.low.x, 0) : std::max(run.low.x, box.low.x),
                  run.low.y == 0 ? std::min(box.low.y, 0) : std::max(run.low.y, box.low.y)},
                 {run.high.x >= size_.x ? std::max(box.high.x, size_.x) : std::min(run.high.x, box.high.x),
                  run.high.y >= size_.y ? std::max(box.high.y, size_.y) : std::min(run.high.y, box.high.y)}});
        }
    }
    return true;
}

} // namespace tormalo
