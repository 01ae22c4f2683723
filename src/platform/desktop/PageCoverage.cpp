#include "platform/desktop/PageCoverage.h"

#include <glm/common.hpp>

namespace tormalo {
namespace {

constexpr std::size_t CHANNELS = 4;
constexpr std::uint8_t CLEAR = 0;
constexpr std::uint8_t SOLID = 255;

} // namespace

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
            found |= (alpha != CLEAR ? INK : 0) | (alpha != SOLID ? GAP : 0);
        }
        flags[block] |= found;
    }
}

bool PageCoverage::isEvery(const TexelBox& box, std::uint8_t unwanted) const {
    if (rows_ < size_.y || size_.x == 0 || size_.y == 0)
        return false;
    const glm::ivec2 low = glm::clamp(box.low, {0, 0}, size_ - 1) / BLOCK;
    const glm::ivec2 last = glm::clamp(glm::max(box.high - 1, box.low), {0, 0}, size_ - 1) / BLOCK;
    for (int y = low.y; y <= last.y; ++y)
        for (int x = low.x; x <= last.x; ++x)
            if ((flags_[static_cast<std::size_t>(y) * blocks_.x + x] & unwanted) != 0)
                return false;
    return true;
}

} // namespace tormalo
