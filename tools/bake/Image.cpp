/*
 * Trims and copies pictures texel by texel, and passes them to libpng and libjpeg for coding. All
 * of it works on rows of four-byte texels without gaps, so the codecs can read and write an
 * image's memory directly. Rectangles are half open: right() and bottom() lie one past the last
 * texel.
 */
#include "bake/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// clang-format off: this header needs <cstdio> before it
#include <jpeglib.h>
// clang-format on

namespace tormalo::bake {

Rect visibleBounds(const Image& image, int margin) {
    // Starts with the edges crossed over, so that the first visible texel sets all four. A right
    // edge still at 0 then means that nothing was visible.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    if (right == 0)
        return {0, 0, 1, 1};
    // If columns 3 to 5 of 10 are visible and the margin is 1, left is 2, the right edge is 7 and
    // the width is 5.
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, image.width) - left, std::min(bottom + margin, image.height) - top};
}

// The area must lie within the image, as nothing is clamped here.
Image crop(const Image& image, Rect area) {
    Image cropped{area.width, area.height};
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&image.at(area.x, area.y + y), area.width, &cropped.at(0, y));
    return cropped;
}

// The cell must lie within the page. For an image 3 wide at x = 4, column 1 takes the image's
// column 0 and column 8 takes column 2.
void drawExtruded(Image& page, const Image& image, int x, int y, Rect cell) {
    for (int row = cell.y; row < cell.bottom(); ++row)
        for (int column = cell.x; column < cell.right(); ++column)
            page.at(column, row) =
                image.at(std::clamp(column - x, 0, image.width - 1), std::clamp(row - y, 0, image.height - 1));
}

std::string encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST; // unfiltered rows: quick to write, and quick for the game to load

    // An upper bound for the buffer; the call replaces it with the size in use.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, false, image.texels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bytes.substr(0, size);
}

Image decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Must come after the header is read, which sets the file's own format, and before the texels
    // are, so that they arrive as four bytes each.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    if (!png_image_finish_read(&png, nullptr, image.texels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

std::string encodeJpeg(const Image& image) {
    constexpr int quality = 94;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so pointer and size hold
    // good only after finishing.
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = sizeof(Texel);
    // The fourth byte is skipped, so alpha is lost. The defaults depend on this colour space and
    // would overwrite the sampling factors, so they are set in between.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    // Colour at full resolution, or outlines would fray.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        // The library wants a mutable row but only reads it.
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Texel*>(&image.at(0, y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace tormalo::bake
