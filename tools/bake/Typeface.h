/// The outlines and measures of an installed typeface.
#pragma once

#include "bake/Files.h"

#include <memory>
#include <optional>

struct hb_font_t;

namespace tormalo::bake {

/// All lengths are hundredths of an em, measured from the pen on the baseline, with y pointing down.
class Typeface {
public:
    static constexpr double em = 100;

    struct Glyph {
        double advance = 0;
        std::string outline; ///< SVG path data; empty for a blank
    };

    explicit Typeface(const Path& file);

    /// Nothing if the typeface lacks the character.
    std::optional<Glyph> glyph(char32_t character) const;

    /// What is added to the advance of `first` when `second` follows.
    double kerning(char32_t first, char32_t second) const;

    double capitalHeight() const;

private:
    std::shared_ptr<hb_font_t> font_;
};

} // namespace tormalo::bake
