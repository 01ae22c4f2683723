/*
 * Reads glyph outlines and measures through HarfBuzz. The constructor sets the font to 100 * 100 =
 * 10000 units per em, and whatever leaves the class is divided by fineness again, which keeps two
 * decimals of our units. Outlines are gathered by a pen of callbacks that write SVG path data into
 * a string.
 */
#include "bake/Typeface.h"

#include <fmt/format.h>
#include <hb.h>

namespace tormalo::bake {

namespace {

/// HarfBuzz measures in whole numbers, so it is given finer units than ours.
constexpr double fineness = 100;

// Turns fine units into ours: a coordinate of 1234 is written as "12.34 ". The trailing space
// separates it from the next number.
void addSegment(void* path, char command, std::initializer_list<float> coordinates) {
    std::string& data = *static_cast<std::string*>(path);
    data += command;
    for (float coordinate : coordinates)
        data += fmt::format("{:.2f} ", coordinate / fineness);
}

/// Appends an outline to the std::string that is passed as its data.
hb_draw_funcs_t* makeSvgPen() {
    using Pen = hb_draw_funcs_t;
    using State = hb_draw_state_t;
    Pen* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(pen,
                                   [](Pen*, void* path, State*, float x, float y, void*) {
                                       // HarfBuzz has y pointing up and SVG has it pointing down,
                                       // so each callback negates y.
                                       addSegment(path, 'M', {x, -y});
                                   },
                                   {}, {});
    hb_draw_funcs_set_line_to_func(pen,
                                   [](Pen*, void* path, State*, float x, float y, void*) {
                                       addSegment(path, 'L', {x, -y});
                                   },
                                   {}, {});
    // No callback is set for quadratic curves; HarfBuzz then hands them over as cubic ones.
    hb_draw_funcs_set_cubic_to_func(
        pen,
        [](Pen*, void* path, State*, float x1, float y1, float x2, float y2, float x, float y, void*) {
            addSegment(path, 'C', {x1, -y1, x2, -y2, x, -y});
        },
        {}, {});
    hb_draw_funcs_set_close_path_func(pen, [](Pen*, void* path, State*, void*) { addSegment(path, 'Z', {}); }, {}, {});
    return pen;
}

} // namespace

Typeface::Typeface(const Path& file) {
    // The face keeps its own reference to the blob, and the font one to the face, so both local
    // owners can let go at the end of the constructor.
    const std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> blob(hb_blob_create_from_file(file.c_str()),
                                                                hb_blob_destroy);
    const std::unique_ptr<hb_face_t, void (*)(hb_face_t*)> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // HarfBuzz reports no error for a file that is missing or is no font, but gives an empty face,
    // which this count reveals.
    if (hb_face_get_glyph_count(face.get()) == 0)
        throw Fault(file, "is not a typeface");
    font_.reset(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font_.get(), em * fineness, em * fineness);
}

std::optional<Typeface::Glyph> Typeface::glyph(char32_t character) const {
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(font_.get(), character, &index))
        return std::nullopt;
    // Made at the first call and shared by all typefaces. It holds no state, as the string to fill
    // is passed with each drawing.
    static hb_draw_funcs_t* const pen = makeSvgPen();
    Glyph glyph{.advance = hb_font_get_glyph_h_advance(font_.get(), index) / fineness};
    hb_font_get_glyph_shape(font_.get(), index, pen, &glyph.outline);
    return glyph;
}

// Modern typefaces keep their kerning in layout rules, which only show when the pair is really set.
double Typeface::kerning(char32_t first, char32_t second) const {
    // A ligature would turn a pair such as "fi" into one glyph, with no gap left to measure.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const hb_codepoint_t pair[] = {first, second};
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    // Direction and script have to be set before shaping, and the script selects which layout
    // rules apply.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font_.get(), buffer.get(), &noLigatures, 1);
    // If the font's rules still merged or split the characters, the positions no longer stand for
    // this pair, and no kerning is reported.
    if (hb_buffer_get_length(buffer.get()) != 2)
        return 0;

    const hb_glyph_position_t* set = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // After shaping, this field holds the glyph index and no longer the character.
    const hb_codepoint_t index = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    // Compares the advance in the pair with that of the glyph alone: 5700 against 6000 gives -300
    // / 100 = -3. A rule may shift the second glyph instead, so its offset counts too.
    return (set[0].x_advance + set[1].x_offset - hb_font_get_glyph_h_advance(font_.get(), index)) / fineness;
}

// The top of the H above the baseline, as a positive number. In a typeface without an H, index
// stays 0 and the glyph for missing characters is measured.
double Typeface::capitalHeight() const {
    hb_codepoint_t index = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(font_.get(), 'H', &index);
    hb_font_get_glyph_extents(font_.get(), index, &extents);
    return extents.y_bearing / fineness;
}

} // namespace tormalo::bake
