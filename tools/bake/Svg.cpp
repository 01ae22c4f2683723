/*
 * Draws SVG text with librsvg on Cairo canvases, and asks fontconfig for the files of typefaces.
 * Both drawing functions parse with readSvg and get their pixels through drawOnCanvas, which turns
 * Cairo's premultiplied colours into plain ones. Objects from the C libraries are held by own, so
 * they are released when a callback throws. Failures in parsing or drawing become a Fault that
 * carries the caller's source.
 */
#include "bake/Svg.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <span>

namespace tormalo::bake {

namespace {

// Pairs a C object with the function that releases it. A null object is never passed to that
// function, so a failed call can be wrapped first and tested afterwards.
template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

// Cairo stores colours multiplied by alpha. For 0x80400000, alpha is 128 and red 64, so red
// becomes (64 * 255 + 64) / 128 = 128. Half of alpha is added to round, and a clear pixel returns
// early to avoid dividing by zero.
Texel unpremultiply(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Takes over the error. The temporary owner lasts until the return expression is complete, so the
// message is still there while the Fault is built.
Fault faultOf(GError* error, const std::string& source) {
    return Fault(source, error ? own(error, g_error_free)->message : "cannot be drawn");
}

auto readSvg(std::string_view svg, const std::string& source) {
    GError* error = nullptr;
    // The stream borrows the bytes without copying them; they need to last only until the
    // synchronous read below is done.
    const auto stream = own(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    // The flag lifts the XML parser's size limits, which long embedded images can exceed.
    auto handle =
        own(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
            g_object_unref);
    if (!handle)
        throw faultOf(error, source);
    return handle;
}

/// Draws on a clear canvas of `size`; `draw` throws when it fails.
template <class Draw>
Image drawOnCanvas(Size size, const Draw& draw) {
    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy);
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    draw(canvas.get());
    // Cairo may hold back drawing, so the surface is flushed before its memory is read.
    cairo_surface_flush(surface.get());

    Image image{size.width, size.height};
    // This format takes four bytes a pixel, so rows follow one another without padding and can be
    // read as one span.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::ranges::transform(std::span(argb, image.texels.size()), image.texels.begin(), unpremultiply);
    return image;
}

} // namespace

Image renderSvg(std::string_view svg, Size size, const std::string& source) {
    const auto handle = readSvg(svg, source);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    return drawOnCanvas(size, [&](cairo_t* canvas) {
        GError* error = nullptr;
        if (!rsvg_handle_render_document(handle.get(), canvas, &viewport, &error))
            throw faultOf(error, source);
    });
}

std::vector<std::optional<Rect>> findElementBounds(std::string_view svg, const std::vector<std::string>& ids, Size size,
                                                   const std::string& source) {
    const auto handle = readSvg(svg, source);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    std::vector<std::optional<Rect>> bounds;
    // Every element gets a fresh canvas, so its bounds hold nothing of its neighbours. The results
    // match ids one to one.
    for (const std::string& id : ids) {
        const Image image = drawOnCanvas(size, [&](cairo_t* canvas) {
            GError* error = nullptr;
            if (!rsvg_handle_render_layer(handle.get(), canvas, ("#" + id).c_str(), &viewport, &error))
                throw faultOf(error, fmt::format("{}: #{}", source, id));
        });
        // Tested apart, as an image without any visible texel has no bounds to report.
        const bool isBlank = std::ranges::all_of(image.texels, [](Texel texel) { return texel.alpha == 0; });
        bounds.push_back(isBlank ? std::nullopt : std::optional(visibleBounds(image, 0)));
    }
    return bounds;
}

std::string dataUri(std::string_view mediaType, std::string_view bytes) {
    const auto base64 = own(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return fmt::format("data:{};base64,{}", mediaType, base64.get());
}

std::optional<Path> findTypeface(const std::string& family, const std::string& style) {
    const auto pattern = own(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty())
        FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));

    const auto wanted = own(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    // Lists the fonts that match the pattern, where a match call would offer the nearest
    // substitute. With several, the first is taken.
    const auto found = own(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The string belongs to the font set, so it is copied into the path before the set is
    // released.
    return reinterpret_cast<const char*>(file);
}

} // namespace tormalo::bake
