/// Pictures in memory: trimming, placing on a page, and the file formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo::bake {

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha.
struct Texel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Texel&) const = default;
};

/// Rows of texels from the top down; transparent when new.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels = std::vector<Texel>(static_cast<std::size_t>(width) * height);

    Texel& at(int x, int y) { return texels[y * width + x]; }
    const Texel& at(int x, int y) const { return texels[y * width + x]; }
    bool operator==(const Image&) const = default;
};

/// All that can be seen, plus `margin` clear texels around it where the image has them, so that filtered edges stay
/// smooth. A single texel if nothing can be seen.
Rect visibleBounds(const Image& image, int margin = 1);

Image crop(const Image& image, Rect area);

/// Draws `image` at x, y and repeats its outermost texels to fill `cell`, so that filtering finds no foreign colour.
void drawExtruded(Image& page, const Image& image, int x, int y, Rect cell);

std::string encodePng(const Image& image);
std::string encodeJpeg(const Image& image);
Image decodePng(std::string_view bytes);

} // namespace tormalo::bake
