#include "platform/desktop/Bitmap.h"

#include <glm/common.hpp>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tormalo {
namespace {

constexpr std::size_t CHANNELS = Bitmap::CHANNELS;
constexpr std::size_t ALPHA = 3;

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

/// The run of original texels that make up one reduced texel, along one axis.
struct Taps {
    int first;
    std::vector<float> weights;
};

std::vector<Taps> tapsBetween(int from, int to, const Filter& filter) {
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

void addWeighted(std::span<const std::uint8_t> row, float weight, float* sums) {
    for (const std::uint8_t value : row)
        *sums++ += weight * static_cast<float>(value);
}

void reduceRow(const float* row, const std::vector<Taps>& columns, std::uint8_t* reduced) {
    for (const Taps& taps : columns) {
        std::array<float, CHANNELS> sum{0.5F, 0.5F, 0.5F, 0.5F};
        const float* value = row + CHANNELS * taps.first;
        for (const float weight : taps.weights)
            for (float& channel : sum)
                channel += weight * *value++;
        // The filter overshoots at edges, and a premultiplied colour above its alpha would glow.
        const int alpha = std::clamp(static_cast<int>(sum[ALPHA]), 0, 255);
        for (const float channel : sum)
            *reduced++ = static_cast<std::uint8_t>(std::clamp(static_cast<int>(channel), 0, alpha));
    }
}

Bitmap reduce(const RowReader& readRow, glm::ivec2 from, glm::ivec2 to, const Filter& filter) {
    Bitmap result(to);
    const std::vector<Taps> columns = tapsBetween(from.x, to.x, filter);
    const std::vector<Taps> rows = tapsBetween(from.y, to.y, filter);
    const auto widest = std::ranges::max_element(rows, {}, [](const Taps& taps) { return taps.weights.size(); });
    Bitmap recent({from.x, static_cast<int>(widest->weights.size())});
    std::vector<float> blended(recent.rowBytes());
    int rowsRead = 0;
    for (int y = 0; y < to.y; ++y) {
        std::ranges::fill(blended, 0.F);
        int source = rows[y].first;
        for (const float weight : rows[y].weights) {
            while (rowsRead <= source)
                readRow(recent.row(rowsRead++ % recent.size.y));
            addWeighted(recent.row(source++ % recent.size.y), weight, blended.data());
        }
        reduceRow(blended.data(), columns, result.row(y).data());
    }
    return result;
}

} // namespace

void Bitmap::forgetRowsAbove(int end) {
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t last = (start + rowBytes() * end) / pageBytes * pageBytes;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
}

Bitmap readReduced(const RowReader& readRow, glm::ivec2 from, glm::ivec2 to) {
    if (from != to)
        return reduce(readRow, from, to, CATMULL_ROM);
    Bitmap result(to);
    for (int y = 0; y < to.y; ++y)
        readRow(result.row(y));
    return result;
}

std::vector<Bitmap> withMipmaps(Bitmap bitmap) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    while (levels.back().size != glm::ivec2{1, 1}) {
        const Bitmap& larger = levels.back();
        int y = 0;
        const auto readRow = [&](std::span<std::uint8_t> row) { std::ranges::copy(larger.row(y++), row.begin()); };
        levels.push_back(reduce(readRow, larger.size, glm::max(larger.size / 2, 1), COVERED_AREA));
    }
    return levels;
}

void premultiply(std::span<std::uint8_t> row) {
    for (std::uint8_t *texel = row.data(), *end = texel + row.size(); texel != end; texel += CHANNELS)
        for (std::size_t channel = 0; channel < ALPHA; ++channel)
            texel[channel] = static_cast<std::uint8_t>((texel[channel] * texel[ALPHA] + 127) / 255);
}

} // namespace tormalo
