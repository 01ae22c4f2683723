#pragma once
/// Pictures in main memory, and making them smaller.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tormalo {

/// Rows from top to bottom of red, green, blue and alpha bytes, the colours premultiplied by alpha.
struct Bitmap {
    static constexpr std::size_t CHANNELS = 4;

    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 dimensions) : size(dimensions), bytes(rowBytes() * size.y) {}

    std::size_t rowBytes() const { return CHANNELS * size.x; }
    std::span<std::uint8_t> row(int y) { return {&bytes[rowBytes() * y], rowBytes()}; }
    std::span<const std::uint8_t> row(int y) const { return {&bytes[rowBytes() * y], rowBytes()}; }

    /// Hands the memory of the rows above `end` back to the system, once they have been copied elsewhere: those rows
    /// read as zero afterwards. Only whole pages of memory go, so a little of the first and the last row stays.
    void forgetRowsAbove(int end);
};

/// Fills in a picture's next row each time it is called.
using RowReader = std::function<void(std::span<std::uint8_t> row)>;

/// Reads a picture of size `from` into a bitmap of size `to`, which is no larger. Only a few of the original's rows are
/// held at a time, so a large page never takes up its full size.
Bitmap readReduced(const RowReader& readRow, glm::ivec2 from, glm::ivec2 to);

/// The bitmap followed by ever smaller halves of it, down to one texel.
std::vector<Bitmap> withMipmaps(Bitmap bitmap);

void premultiply(std::span<std::uint8_t> row);

} // namespace tormalo
