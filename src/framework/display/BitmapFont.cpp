/*
 * Turns a font's XML element into lookup tables of glyphs and kerning pairs, dividing advances,
 * offsets and kernings by the font's `size` to get ems. The constructor fills both tables and
 * loads the one page that all layers share; after that, `findGlyph` and `kerning` only look things
 * up.
 */
#include "framework/display/BitmapFont.h"

#include "framework/util/Xml.h"

namespace tormalo {
namespace {

std::uint64_t pairKey(char32_t first, char32_t second) {
    // The first code goes into the upper 32 bits, so that (A, V) and (V, A) have different keys.
    return std::uint64_t{first} << 32U | second;
}

} // namespace

BitmapFont::BitmapFont(const XmlElement& font, const std::string& folder, Graphics& graphics)
    : lineHeight_(font.get<double>("lineHeight") / font.get<double>("size")) {
    const auto em = font.get<double>("size");
    const Point pageSize{font.get<double>("width"), font.get<double>("height")};
    const PageId page = graphics.loadPage(folder + "/" + font.get<std::string>("image"), 1, Shrinking::MUCH);

    for (const XmlElement& entry : font.children("glyph")) {
        Glyph& glyph = glyphs_[entry.get<int>("code")];
        glyph.advance = entry.get<double>("advance") / em;
        // The density changes how many texels make up an em, while `left` and `top` are divided by
        // `em` alone. With a size of 40 and a density of 2, a layer 20 texels wide covers 20 / 80
        // = 0.25 em.
        const double texelsPerEm = em * entry.find<double>("density").value_or(1);
        for (const XmlElement& layer : entry.children("layer")) {
            const Point corner{layer.get<double>("x"), layer.get<double>("y")};
            const Point texels{layer.get<double>("width"), layer.get<double>("height")};
            const Point offset = Point{layer.get<double>("left"), layer.get<double>("top")} / em;
            glyph.layers.push_back({.page = page,
                                    .uv = Rect::between(corner / pageSize, (corner + texels) / pageSize),
                                    .region = Rect::between(offset, offset + texels / texelsPerEm)});
        }
    }
    for (const XmlElement& entry : font.children("kerning"))
        kernings_[pairKey(entry.get<int>("first"), entry.get<int>("second"))] = entry.get<double>("amount") / em;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

} // namespace tormalo
