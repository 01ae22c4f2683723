/*
 * Sets a text in its box and keeps the result as quads. The setters store their values and mark
 * the composition as out of date; the next drawing or measuring calls `compose`, which replaces
 * codes that cannot be drawn, tries smaller sizes until the lines fit, and places the glyphs.
 * Measuring and placing both go through `walkLine`, so they agree on every position.
 */
#include "framework/display/TextField.h"

#include "platform/Log.h"

#include <limits>

namespace tormalo {
namespace {

constexpr double SMALLEST_SHARE = 0.6;
constexpr double SHRINK_STEP = 0.97;
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
constexpr char32_t STAND_IN = U'?';
constexpr char32_t ELLIPSIS = U'…';

/// Calls `visit(glyph, pen)` along a line and returns the line's width, both in ems.
template <class Visitor>
double walkLine(const BitmapFont& font, std::u32string_view line, Visitor visit) {
    double pen = 0;
    char32_t previous = 0;
    for (const char32_t code : line) {
        if (const auto* glyph = font.findGlyph(code)) {
            // A code without a glyph is skipped, and the glyphs on either side of it are kerned as
            // neighbours. With advances of 0.6 and 0.5 and a kerning of -0.1, the pens are 0 and
            // 0.5 and the width is 1.
            pen += font.kerning(std::exchange(previous, code), code);
            visit(*glyph, pen);
            pen += glyph->advance;
        }
    }
    return pen;
}

double widthOf(const BitmapFont& font, std::u32string_view line) {
    return walkLine(font, line, [](const BitmapFont::Glyph&, double) {});
}

/// Breaks at line feeds, and at blanks where a line would grow wider than `limit` ems.
std::vector<std::u32string_view> breakLines(const BitmapFont& font, std::u32string_view text, double limit) {
    std::vector<std::u32string_view> lines;
    const auto wordEnd = [&](std::size_t from) { return std::min(text.find_first_of(U" \n", from), text.size()); };
    // The bound includes the end of the text, so an empty text still gives one empty line, and a
    // text that ends in a line feed gives an empty last one.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = wordEnd(start);
        // Takes in the next word while the line still fits with it. The first word is taken
        // unmeasured, so one wider than the limit stands whole on its line. If each code is 1 em
        // wide, a limit of 5 breaks "ab cd ef" into "ab cd" and "ef".
        while (end < text.size() && text[end] == U' ' &&
               widthOf(font, text.substr(start, wordEnd(end + 1) - start)) <= limit)
            end = wordEnd(end + 1);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// A text broken into lines at one size.
struct Setting {
    double size;
    std::vector<std::u32string_view> lines;
    Point extent{};
    bool fits = false;

    // The lines are views into `text`, which must outlive the setting. `size` has to be declared
    // before `lines`, whose initialiser reads it: a box 200 wide at size 20 gives a limit of 10
    // ems.
    Setting(const BitmapFont& font, std::u32string_view text, const TextBox& box, double fontSize)
        : size(fontSize), lines(breakLines(font, text, box.wrap && box.width > 0 ? box.width / size : UNLIMITED)) {
        for (const auto line : lines)
            extent.x = std::max(extent.x, widthOf(font, line) * size);
        extent.y = static_cast<double>(lines.size()) * font.lineHeight() * size;
        // The room above the first line and below the last may stick out.
        const double inkHeight = extent.y - (font.lineHeight() - 1) * size;
        // A width or height of zero or less sets no limit. Two lines at size 20 and a line height
        // of 1.2 are 48 high, of which 4 may stick out, so a box of 44 is enough.
        fits = (box.width <= 0 || extent.x <= box.width) && (box.height <= 0 || inkHeight <= box.height + 1e-9);
    }
};

std::u32string drawableCodes(const BitmapFont& font, const std::string& text, bool untrusted) {
    std::u32string codes = codePointsOf(text);
    for (char32_t& code : codes) {
        // In an `untrusted` text a line feed without a glyph becomes a question mark too, and
        // nothing is logged.
        if (font.findGlyph(code) || (code == U'\n' && !untrusted))
            continue;
        if (!untrusted)
            logWarning("The font lacks U+{:04X} of \"{}\"", static_cast<unsigned>(code), text);
        code = STAND_IN;
    }
    return codes;
}

void cutToWidth(const BitmapFont& font, std::u32string& codes, double limit) {
    if (widthOf(font, codes) <= limit)
        return;
    // If the ellipsis alone is too wide, the room is negative and only the ellipsis is left.
    // Twelve codes of 1 em at a limit of 10 keep nine and a 1 em ellipsis.
    const double room = limit - widthOf(font, {&ELLIPSIS, 1});
    std::size_t kept = 0;
    // This ends without a check of the length, as the whole text is known to be wider than
    // `limit`.
    while (widthOf(font, std::u32string_view(codes).substr(0, kept + 1)) <= room)
        ++kept;
    codes.resize(kept);
    codes += ELLIPSIS;
}

} // namespace

TextField::TextField(const BitmapFont& font, double size, std::string_view text, const TextBox& box)
    : font_(font), size_(size), text_(text), box_(box) {
    touchable = false;
}

void TextField::setText(std::string_view text) {
    // `&=` can only clear the flag: setting the same text again costs no new composition, and does
    // not revive one that is out of date.
    isComposed_ &= text == text_;
    text_ = text;
}

void TextField::setBox(const TextBox& box) {
    isComposed_ &= box == box_;
    box_ = box;
}

Rect TextField::localBounds() {
    compose();
    return bounds_;
}

Rect TextField::textBounds() {
    compose();
    return textBounds_;
}

void TextField::draw(Painter& painter, const DrawState& state) {
    compose();
    for (const Texture& quad : quads_)
        painter.drawTexture(state, quad);
}

void TextField::compose() {
    if (std::exchange(isComposed_, true))
        return;

    std::u32string codes = drawableCodes(font_, text_, box_.untrusted);
    // The cut allows for later shrinking: a box 160 wide at size 20 lets 10 ems through instead of
    // 8, and the loop below then brings them down to size.
    if (constexpr double READABLE_SHARE = 0.8; box_.untrusted && box_.width > 0)
        cutToWidth(font_, codes, box_.width / (size_ * READABLE_SHARE));
    Setting setting(font_, codes, box_, size_);
    // The share is checked before the step, so the last try can fall just below it: sixteen steps
    // reach about 0.614 of `size_`, and a seventeenth 0.596.
    while (!setting.fits && setting.size > size_ * SMALLEST_SHARE)
        setting = Setting(font_, codes, box_, setting.size * SHRINK_STEP);
    if (!setting.fits)
        logWarning("\"{}\" does not fit its box of {} x {}", text_, box_.width, box_.height);

    // A line that had to shrink keeps its middle where it would have been.
    const double fullHeight = std::max(setting.extent.y, font_.lineHeight() * size_);
    bounds_ = {0, 0, box_.width > 0 ? box_.width : setting.extent.x, box_.height > 0 ? box_.height : fullHeight};
    const double verticalShare = box_.height > 0 ? shareOf(box_.verticalAlign) : shareOf(Align::CENTER);
    // If the setting is larger than the box, the difference is negative and the corner may lie
    // outside the box.
    const Point corner = (bounds_.size() - setting.extent) * Point{shareOf(box_.align), verticalShare};
    textBounds_ = Rect::between(corner, corner + setting.extent);

    quads_.clear();
    // `layerCount` grows during the first pass as the glyphs are met, so a text without glyphs
    // ends after one pass.
    for (std::size_t layer = 0, layerCount = 1; layer < layerCount; ++layer) {
        double top = corner.y;
        for (const auto line : setting.lines) {
            const double left = (bounds_.width - widthOf(font_, line) * setting.size) * shareOf(box_.align);
            walkLine(font_, line, [&](const BitmapFont::Glyph& glyph, double pen) {
                layerCount = std::max(layerCount, glyph.layers.size());
                if (layer >= glyph.layers.size())
                    return;
                Texture& quad = quads_.emplace_back(glyph.layers[layer]);
                // Takes the layer from ems to the field's pixels: at size 20, with `left` 4 and
                // the pen at 0.5, an offset of 0.1 lands at 4 + 10 + 2 = 16.
                quad.region = Transform::placing({left + pen * setting.size, top}, Point(setting.size))(quad.region);
            });
            top += font_.lineHeight() * setting.size;
        }
    }
}

} // namespace tormalo
