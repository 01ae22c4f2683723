/*
 * Turns PNG and JPEG data into rows of 8-bit RGBA, top row first, and hands each to the caller's
 * sink; it also writes PNGs. The first two bytes choose a decoder, and one template drives either
 * in a fixed order: header, side check, `start`, the caller's callback, then the rows. A fault
 * inside either C library becomes a `std::runtime_error` that leaves through the decoder's
 * destructor. PNG rows are premultiplied on the way out, while JPEG rows are opaque.
 */
#include "platform/desktop/PictureFiles.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tormalo {
namespace {

// A JPEG stream opens with these two bytes. All other data, even an empty string, goes to the PNG
// decoder, which refuses what is no PNG.
bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

/// Both libraries ask for an error handler that does not return; ours throw.
class PngDecoder {
public:
    explicit PngDecoder(std::string_view bytes) : rest_(bytes) { png_set_read_fn(png_, &rest_, readBytes); }
    explicit PngDecoder(FILE* file) { png_set_read_fn(png_, file, readFromFile); }
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    glm::ivec2 readHeader() {
        png_read_info(png_, info_);
        return size();
    }

    // The transforms bring palette, grey, 16-bit and RGB pictures to four bytes a pixel, the width
    // that `readRow` and `interlaced_` count on. `size()` stays the same.
    void start() {
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        // Fills in opaque alpha only where the picture brings none, so real transparency is kept.
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (passes == 1)
            return;
        interlaced_ = Bitmap(size());
        // Each pass fills in more pixels of the same rows, so every row must keep what earlier
        // passes wrote. With 7 passes over 100 rows, call 250 is row 50 of the third pass.
        for (int row = 0; row < passes * interlaced_.size.y; ++row)
            png_read_row(png_, interlaced_.row(row % interlaced_.size.y).data(), nullptr);
    }

    void readRow(std::span<std::uint8_t> row) {
        if (interlaced_.bytes.empty())
            png_read_row(png_, row.data(), nullptr);
        else
            std::ranges::copy(interlaced_.row(nextRow_++), row.begin());
        premultiply(row);
    }

private:
    static void fail(png_structp, const char* fault) { throw std::runtime_error(fault); }

    /// Warnings are about optional chunks, none of which we use.
    static void ignore(png_structp, const char*) {}

    static void readBytes(png_structp png, png_bytep target, std::size_t count) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > rest.size())
            fail(png, "the picture is cut short");
        // `copy` returns the number of bytes copied, so reading 8 of 20 bytes leaves a view of the
        // last 12.
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(target), count));
    }

    static void readFromFile(png_structp png, png_bytep target, std::size_t count) {
        if (std::fread(target, 1, count, static_cast<FILE*>(png_get_io_ptr(png))) != count)
            fail(png, "the picture is cut short");
    }

    glm::ivec2 size() const { return {png_get_image_width(png_, info_), png_get_image_height(png_, info_)}; }

    // libpng keeps the address of this view, so the decoder must stay where it was built. `png_`
    // must also be declared before `info_`, which is made from it.
    std::string_view rest_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info_ = png_create_info_struct(png_);
    Bitmap interlaced_; ///< An interlaced picture has no finished row until all of it is read.
    int nextRow_ = 0;
};

class JpegDecoder {
public:
    // Once the delegated constructor has returned, the destructor runs even if setting the source
    // throws.
    explicit JpegDecoder(std::string_view bytes) : JpegDecoder() {
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    explicit JpegDecoder(FILE* file) : JpegDecoder() { jpeg_stdio_src(&jpeg_, file); }
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg_); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    glm::ivec2 readHeader() {
        jpeg_read_header(&jpeg_, TRUE);
        return {jpeg_.image_width, jpeg_.image_height};
    }

    void start() {
        // Must follow the header, whose reading resets the output colour space to its default.
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
    }

    void readRow(std::span<std::uint8_t> row) {
        JSAMPROW target = row.data();
        jpeg_read_scanlines(&jpeg_, &target, 1);
    }

private:
    // The handlers are set first, because creating the decompressor can already report a fault
    // through them.
    JpegDecoder() {
        jpeg_.err = jpeg_std_error(&errors_);
        errors_.error_exit = fail;
        errors_.output_message = fail; // Damaged data is only a warning, after which the rest would be grey.
        jpeg_create_decompress(&jpeg_);
    }

    static void fail(j_common_ptr jpeg) {
        std::array<char, JMSG_LENGTH_MAX> fault{};
        jpeg->err->format_message(jpeg, fault.data());
        throw std::runtime_error(fault.data());
    }

    jpeg_error_mgr errors_{};
    jpeg_decompress_struct jpeg_{};
};

template <class Decoder, class Source>
void readWith(Source source, int maxSide, bool isJpeg, const PictureStart& start) {
    Decoder decoder(source);
    const glm::ivec2 size = decoder.readHeader();
    // Checked before `start`, which may hold an interlaced picture whole: at 4096 a side that is
    // 64 MiB.
    if (std::max(size.x, size.y) > maxSide)
        throw std::runtime_error(fmt::format("{}x{} is larger than {} a side", size.x, size.y, maxSide));
    decoder.start();
    const RowSink takeRow = start(size, isJpeg);
    // One buffer serves every row, so a sink must copy what it wants to keep before it returns.
    std::vector<std::uint8_t> row(Bitmap::CHANNELS * size.x);
    for (int y = 0; y < size.y; ++y) {
        decoder.readRow(row);
        if (!takeRow(row))
            return;
    }
}

} // namespace

void readPicture(std::string_view bytes, int maxSide, const PictureStart& start) {
    if (isJpeg(bytes))
        readWith<JpegDecoder>(bytes, maxSide, true, start);
    else
        readWith<PngDecoder>(bytes, maxSide, false, start);
}

void readPictureFile(const std::string& path, int maxSide, const PictureStart& start) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throw std::runtime_error(std::strerror(errno));
    std::array<char, 2> opening{};
    // A file shorter than two bytes counts as no JPEG.
    const bool isJpegFile = std::fread(opening.data(), 1, opening.size(), file.get()) == opening.size() &&
                            isJpeg({opening.data(), opening.size()});
    // The decoder must see the opening bytes again, as they are part of its format.
    std::rewind(file.get());
    if (isJpegFile)
        readWith<JpegDecoder>(file.get(), maxSide, true, start);
    else
        readWith<PngDecoder>(file.get(), maxSide, false, start);
}

glm::ivec2 scaledSize(glm::ivec2 size, double scale) {
    // A 1000x3 picture at 0.1 rounds to 100x0 and is held as 100x1; at 1.1 it stays 1000x3.
    return glm::clamp(glm::ivec2(glm::round(glm::dvec2(size) * scale)), {1, 1}, size);
}

Bitmap decodePicture(std::string_view bytes, int maxSide, double scale) {
    Bitmap picture;
    std::optional<LevelWriter> writer;
    readPicture(bytes, maxSide, [&](glm::ivec2 size, bool /*isJpeg*/) -> RowSink {
        // Sized before the writer is made, since the writer works on a span over this very bitmap.
        picture = Bitmap(scaledSize(size, scale));
        writer.emplace(size, std::span(&picture, 1));
        return [&](std::span<const std::uint8_t> row) {
            writer->push(row);
            return true;
        };
    });
    return picture;
}

void writePng(const Bitmap& bitmap, const std::string& path) {
    // The format is fixed, so the bitmap must hold RGBA texels.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.x),
                    .height = static_cast<png_uint_32>(bitmap.size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The second 0 is the row stride, which tells libpng that the rows lie back to back.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.bytes.data(), 0, nullptr))
        throw std::runtime_error(path + ": " + image.message);
}

} // namespace tormalo
