#include "platform/desktop/Bitmap.h"

#include <glm/common.hpp>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>

namespace tormalo {
namespace {

constexpr std::size_t CHANNELS = Bitmap::CHANNELS;
constexpr std::size_t ALPHA = 3;

/// From this size on a block is mapped on its own. The C library would hand a freed block of this size on to the next
/// that it is asked for, with its pages in memory already, and give the pages of a large one back only when the last
/// block above it goes too.
constexpr std::size_t MAPPED_BYTES = 64 << 10;

/// How much an original texel counts for a reduced one, by their distance in reduced texels.
struct Filter {
    float radius;
    float (*weight)(float distance);
};

/// Keeps outlines crisp, with hardly any ringing.
constexpr Filter CATMULL_ROM{
    2, [](float x) { return x < 1 ? (1.5F * x - 2.5F) * x * x + 1 : ((-0.5F * x + 2.5F) * x - 4) * x + 2; }};

/// For halving: takes only the texels that the new one covers, so that neighbours on a page stay apart.
constexpr Filter COVERED_AREA{0.74F, [](float x) { return std::min(1.5F - 2 * x, 1.F); }};

void addWeighted(std::span<const std::uint8_t> row, float weight, float* sums) {
    for (const std::uint8_t value : row)
        *sums++ += weight * static_cast<float>(value);
}

} // namespace

template <class T>
T* UnwrittenAllocator<T>::allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < MAPPED_BYTES)
        return static_cast<T*>(::operator new(bytes));
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    // A huge page would take in 2 MiB at the first row written in it.
    madvise(block, bytes, MADV_NOHUGEPAGE);
    return static_cast<T*>(block);
}

template <class T>
void UnwrittenAllocator<T>::deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < MAPPED_BYTES)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

template struct UnwrittenAllocator<std::uint8_t>;

void Bitmap::forgetRowsAbove(int end) {
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t last = (start + rowBytes() * end) / pageBytes * pageBytes;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
}

Shrinker::Shrinker(glm::ivec2 from, glm::ivec2 to, Reduction reduction)
    : columns_(tapsBetween(from.x, to.x, reduction)), rows_(tapsBetween(from.y, to.y, reduction)) {
    const auto widest = std::ranges::max_element(rows_, {}, [](const Taps& taps) { return taps.weights.size(); });
    recent_ = Bitmap({from.x, static_cast<int>(widest->weights.size())});
    blended_.resize(recent_.rowBytes());
}

std::vector<Shrinker::Taps> Shrinker::tapsBetween(int from, int to, Reduction reduction) {
    const Filter& filter = reduction == Reduction::SHARP ? CATMULL_ROM : COVERED_AREA;
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<Taps> all;
    for (int index = 0; index < to; ++index) {
        const float center = (static_cast<float>(index) + 0.5F) * step - 0.5F;
        const int last = std::min(from - 1, static_cast<int>(center + filter.radius * step));
        Taps taps{std::max(0, static_cast<int>(std::ceil(center - filter.radius * step)))};
        for (int source = taps.first; source <= last; ++source)
            taps.weights.push_back(filter.weight(std::abs(static_cast<float>(source) - center) / step));
        const float sum = std::reduce(taps.weights.begin(), taps.weights.end());
        for (float& weight : taps.weights)
            weight /= sum;
        all.push_back(std::move(taps));
    }
    return all;
}

void Shrinker::push(std::span<const std::uint8_t> row) {
    std::ranges::copy(row, recent_.row(taken_ % recent_.size.y).begin());
    ++taken_;
}

/// A row of the copy is made once the last row that it takes from has come: the rows it takes from are the last few,
/// all still in the ring.
bool Shrinker::canMakeRow() const {
    return made_ < std::ssize(rows_) && rows_[made_].first + std::ssize(rows_[made_].weights) <= taken_;
}

void Shrinker::makeRow(std::span<std::uint8_t> target) {
    const Taps& taps = rows_[made_++];
    std::ranges::fill(blended_, 0.F);
    int source = taps.first;
    for (const float weight : taps.weights)
        addWeighted(recent_.row(source++ % recent_.size.y), weight, blended_.data());

    std::uint8_t* reduced = target.data();
    for (const Taps& column : columns_) {
        std::array<float, CHANNELS> sum{0.5F, 0.5F, 0.5F, 0.5F};
        const float* value = &blended_[CHANNELS * column.first];
        for (const float weight : column.weights)
            for (float& channel : sum)
                channel += weight * *value++;
        // The filter overshoots at edges, and a premultiplied colour above its alpha would glow.
        const int alpha = std::clamp(static_cast<int>(sum[ALPHA]), 0, 255);
        for (const float channel : sum)
            *reduced++ = static_cast<std::uint8_t>(std::clamp(static_cast<int>(channel), 0, alpha));
    }
}

LevelWriter::LevelWriter(glm::ivec2 from, std::span<Bitmap> levels) : levels_(levels) {
    if (levels.front().size != from)
        reducing_.emplace(from, levels.front().size, Reduction::SHARP);
    for (std::size_t level = 1; level < levels.size(); ++level)
        halving_.emplace_back(levels[level - 1].size, levels[level].size, Reduction::HALVING);
    if (levels.front().texels != Texels::RGBA)
        wide_.resize(CHANNELS * levels.front().size.x);
}

void LevelWriter::push(std::span<const std::uint8_t> row) {
    if (reducing_) {
        reducing_->push(row);
        for (; reducing_->canMakeRow(); finishFirstLevelRow())
            reducing_->makeRow(firstLevelRow());
    } else if (firstRows_ < levels_.front().size.y) {
        std::ranges::copy(row, firstLevelRow().begin());
        finishFirstLevelRow();
    }
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        Shrinker& halving = halving_[level - 1];
        while (halving.rowsTaken() < finishedRows(level - 1)) {
            halving.push(levels_[level - 1].row(halving.rowsTaken()));
            while (halving.canMakeRow())
                halving.makeRow(levels_[level].row(halving.rowsMade()));
        }
    }
}

std::span<std::uint8_t> LevelWriter::firstLevelRow() {
    return wide_.empty() ? levels_.front().row(firstRows_) : wide_;
}

void LevelWriter::finishFirstLevelRow() {
    if (!wide_.empty())
        packRgb565(wide_, firstRows_, levels_.front().row(firstRows_));
    ++firstRows_;
}

int LevelWriter::finishedRows(std::size_t level) const {
    return level > 0 ? halving_[level - 1].rowsMade() : firstRows_;
}

std::vector<glm::ivec2> mipmapSizes(glm::ivec2 size) {
    std::vector<glm::ivec2> sizes{size};
    while (sizes.back() != glm::ivec2{1, 1})
        sizes.push_back(glm::max(sizes.back() / 2, 1));
    return sizes;
}

std::vector<Bitmap> withMipmaps(Bitmap bitmap) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    while (levels.back().size != glm::ivec2{1, 1}) {
        const Bitmap& larger = levels.back();
        Bitmap smaller(glm::max(larger.size / 2, 1));
        Shrinker shrinker(larger.size, smaller.size, Reduction::HALVING);
        for (int y = 0; shrinker.rowsMade() < smaller.size.y; ++y)
            for (shrinker.push(larger.row(y)); shrinker.canMakeRow();)
                shrinker.makeRow(smaller.row(shrinker.rowsMade()));
        levels.push_back(std::move(smaller));
    }
    return levels;
}

void premultiply(std::span<std::uint8_t> row) {
    for (std::uint8_t *texel = row.data(), *end = texel + row.size(); texel != end; texel += CHANNELS)
        for (std::size_t channel = 0; channel < ALPHA; ++channel)
            texel[channel] = static_cast<std::uint8_t>((texel[channel] * texel[ALPHA] + 127) / 255);
}

/// Each texel of a 4x4 tile rounds at its own threshold, so that a gradient's steps average out over a few texels.
void packRgb565(std::span<const std::uint8_t> row, int y, std::span<std::uint8_t> packed) {
    static constexpr std::array<std::array<int, 4>, 4> BAYER{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    const std::array<int, 4>& thresholds = BAYER[y % 4];
    const auto quantize = [](int value, int levels, int threshold) {
        return (value * levels * 32 + threshold * 255 * 2 + 255) / (255 * 32);
    };
    for (std::size_t x = 0; x < packed.size() / 2; ++x) {
        const std::uint8_t* texel = &row[CHANNELS * x];
        const int threshold = thresholds[x % 4];
        const auto value =
            static_cast<std::uint16_t>(quantize(texel[0], 31, threshold) << 11 |
                                       quantize(texel[1], 63, threshold) << 5 | quantize(texel[2], 31, threshold));
        std::memcpy(&packed[2 * x], &value, sizeof value);
    }
}

} // namespace tormalo
