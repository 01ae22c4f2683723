#pragma once
/// Pictures in main memory, and making them smaller as their rows come.

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tormalo {

/// Memory that takes none of the system's until it is written: a large block is mapped on its own, so its pages come
/// as its rows are written and all go back when it is freed. Its bytes are left as they are, not set to zero.
template <class T>
struct UnwrittenAllocator {
    using value_type = T;

    UnwrittenAllocator() = default;
    template <class U>
    explicit UnwrittenAllocator(const UnwrittenAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count);
    void deallocate(T* block, std::size_t count);

    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }

    bool operator==(const UnwrittenAllocator& /*other*/) const = default;
};

/// How a bitmap holds its texels.
enum class Texels {
    RGBA,   ///< A byte for each channel.
    RGB565, ///< 16 bits, in the machine's byte order, of an opaque picture: red and blue with 5, green with 6.
};

/// Rows from top to bottom of red, green, blue and alpha bytes, the colours premultiplied by alpha; or of 16-bit
/// texels.
struct Bitmap {
    static constexpr std::size_t CHANNELS = 4;

    glm::ivec2 size{0, 0};
    Texels texels = Texels::RGBA;
    std::vector<std::uint8_t, UnwrittenAllocator<std::uint8_t>> bytes;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 dimensions, Texels kind = Texels::RGBA)
        : size(dimensions), texels(kind), bytes(rowBytes() * size.y) {}

    std::size_t rowBytes() const { return (texels == Texels::RGBA ? CHANNELS : 2) * size.x; }
    std::span<std::uint8_t> row(int y) { return {&bytes[rowBytes() * y], rowBytes()}; }
    std::span<const std::uint8_t> row(int y) const { return {&bytes[rowBytes() * y], rowBytes()}; }

    /// Hands the memory of the rows above `end` back to the system, once they have been copied elsewhere: those rows
    /// read as zero afterwards. Only whole pages of memory go, so a little of the first and the last row stays.
    void forgetRowsAbove(int end);
};

/// How a smaller copy is made.
enum class Reduction {
    SHARP,   ///< Keeps outlines crisp, at any scale.
    HALVING, ///< For mipmaps: neighbours on a page stay apart.
};

/// Makes a smaller copy of a picture, at most its size, from the picture's rows as they come from the top. It holds
/// only the few rows that the copy's next row is made from.
class Shrinker {
public:
    Shrinker(glm::ivec2 from, glm::ivec2 to, Reduction reduction);

    /// Takes the picture's next row.
    void push(std::span<const std::uint8_t> row);

    /// Whether the copy's next row can be made from the rows taken so far.
    bool canMakeRow() const;
    /// Writes the copy's next row.
    void makeRow(std::span<std::uint8_t> target);

    int rowsTaken() const { return taken_; }
    int rowsMade() const { return made_; }

private:
    /// The run of the picture's texels that make up one of the copy's, along one axis.
    struct Taps {
        int first;
        std::vector<float> weights;
    };

    static std::vector<Taps> tapsBetween(int from, int to, Reduction reduction);

    std::vector<Taps> columns_;
    std::vector<Taps> rows_;
    Bitmap recent_; ///< The last rows taken, in a ring.
    std::vector<float> blended_;
    int taken_ = 0;
    int made_ = 0;
};

/// Writes a picture's levels from its rows as they come: the first level is the picture, made smaller if it is smaller,
/// and each further one the half of the one before. So the mipmaps' rows are finished along with the picture's.
class LevelWriter {
public:
    /// The levels must have their sizes already. Only a first level of 16-bit texels has none after it.
    LevelWriter(glm::ivec2 from, std::span<Bitmap> levels);

    /// Takes the picture's next row.
    void push(std::span<const std::uint8_t> row);

    /// How many of a level's rows, from the top, have been written.
    int finishedRows(std::size_t level) const;

private:
    std::span<std::uint8_t> firstLevelRow();
    void finishFirstLevelRow();

    std::span<Bitmap> levels_;
    std::optional<Shrinker> reducing_; ///< To the first level, when it is smaller than the picture.
    std::vector<Shrinker> halving_;    ///< To each level after the first.
    int firstRows_ = 0;
    std::vector<std::uint8_t> wide_; ///< A row of the first level before it is made 16-bit.
};

/// The sizes of a picture's mipmaps: its own, then ever smaller halves of it, down to one texel.
std::vector<glm::ivec2> mipmapSizes(glm::ivec2 size);

/// The bitmap followed by its mipmaps, made from its whole levels one after the other.
std::vector<Bitmap> withMipmaps(Bitmap bitmap);

void premultiply(std::span<std::uint8_t> row);

/// Writes row `y` of an opaque picture in 16-bit texels, with an ordered dither that keeps its gradients smooth.
void packRgb565(std::span<const std::uint8_t> row, int y, std::span<std::uint8_t> packed);

} // namespace tormalo
