#pragma once
/// A baked typeface. All its measures are in ems, so that one bitmap serves every size.

#include "framework/display/Texture.h"

#include <unordered_map>

namespace tormalo {

class BitmapFont {
public:
    struct Glyph {
        double advance = 0;

        /// Back to front, placed from the pen at the top of the line. A text draws all its first layers before any
        /// second one, so that no outline bites into a neighbour.
        std::vector<Texture> layers;
    };

    /// A font without glyphs.
    BitmapFont() = default;

    /// Starts to load the page, which lies in `folder`.
    BitmapFont(const XmlElement& font, const std::string& folder, Graphics& graphics);

    /// Capitals stand in the middle of a line of this height.
    double lineHeight() const { return lineHeight_; }

    const Glyph* findGlyph(char32_t code) const;
    double kerning(char32_t first, char32_t second) const;

private:
    double lineHeight_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

} // namespace tormalo
