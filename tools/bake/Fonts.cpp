/*
 * Turns each font element into one cached job that yields a description and a page. A FontBaker
 * first collects the glyph outlines of all listed characters, then draws every look of every glyph
 * as an SVG picture, trims the pictures and packs them on one page. Lengths pass through three
 * units: the typeface's own, the font's (times scale_), and texels (times the density as well).
 * The lists of characters, layers and placements run in the same order, and that order alone ties
 * a placement to its glyph.
 */
#include "bake/Fonts.h"

#include "bake/Packing.h"
#include "bake/Parallel.h"
#include "bake/Svg.h"
#include "bake/Typeface.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tormalo::bake {

namespace {

using Node = pugi::xml_node;

constexpr double lineHeight = 1.2 * Typeface::em;
/// Room around a glyph's cell for overhangs, accents and outlines.
constexpr double overhang = 0.4 * Typeface::em;
/// Less kerning than this is not seen, and would only make the list long.
constexpr double leastKerning = 0.015 * Typeface::em;
/// Glyphs are many and small, and their edges are clear anyway.
constexpr PackingRules glyphPacking{.padding = 1, .alignment = 2};

// A character with the settings of the set that listed it. Density is how many texels are drawn
// for one of the font's units; a character that is not kerned stays out of all kerning pairs.
struct Character {
    char32_t code;
    double density;
    bool kerned;
    Typeface::Glyph glyph;
};

/// One layer of one glyph; `left` and `top` are in the font's units.
struct Layer {
    double left = 0;
    double top = 0;
    Image image;
};

Path typefaceFile(Node font, const std::string& source) {
    const std::string family = font.attribute("family").value(), style = font.attribute("style").value();
    if (const auto file = findTypeface(family, style))
        return *file;
    throw Fault(source, fmt::format("the typeface \"{} {}\" is not installed", family, style));
}

// Leaves out the parent's own tag and adds no white space. A missing parent gives an empty text,
// so a source may do without defs.
std::string childrenAsText(Node parent) {
    std::ostringstream text;
    for (Node child : parent)
        child.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Holds node handles and not the document, which must therefore outlive the baker.
class FontBaker {
public:
    FontBaker(Node font, const Path& typeface, std::string source)
        : font_(font), source_(std::move(source)), typeface_(typeface) {
        if (size_ <= 0)
            throw Fault(source_, "the size must be above 0");
        // The sets are siblings of the font element, so all fonts in a file share the same
        // characters.
        for (Node set : font.parent().children("characters"))
            addCharacters(set);
    }

    Bundle bake() const {
        // Drawing runs on several threads at once, so draw() must not change the baker.
        const auto layers = mapInParallel(characters_, [&](const Character& character) { return draw(character); });
        std::vector<Image> images;
        for (const auto& glyphLayers : layers)
            for (const Layer& layer : glyphLayers)
                images.push_back(layer.image);
        const PackedPages packed = packImages(images, glyphPacking);
        // The description has room for one image name. Having nothing to draw gives no page at all
        // and fails here too.
        if (packed.pages.size() != 1)
            throw Fault(source_, "the glyphs must fill exactly one page");

        const std::string name = font_.attribute("name").value();
        pugi::xml_document document;
        Node font = document.append_child("font");
        setNumber(font, "size", size_);
        setNumber(font, "lineHeight", lineHeight * scale_);
        font.append_attribute("image") = (name + ".png").c_str();
        setNumber(font, "width", packed.pages[0].width);
        setNumber(font, "height", packed.pages[0].height);
        // Walks the placements in the order in which the layers were flattened above. A blank
        // glyph has no layers and so takes no placement.
        auto placement = packed.placements.begin();
        for (std::size_t i = 0; i < characters_.size(); ++i) {
            const Node glyph = addGlyph(font, characters_[i]);
            for (const Layer& layer : layers[i])
                addLayer(glyph, layer, placement++->area);
        }
        addKerning(font);
        return {{name + ".xml", toText(document)}, {name + ".png", encodePng(packed.pages[0])}};
    }

private:
    void addCharacters(Node set) {
        // The density child has an attribute named after the set; without it the density is 1.
        const double density = font_.child("density").attribute(set.attribute("name").value()).as_double(1);
        for (const char32_t code : pugi::as_wide(set.text().get())) {
            // Line breaks merely lay out the list in the source. A character in several sets takes
            // its settings from the first.
            if (code == '\n' || std::ranges::count(characters_, code, &Character::code) > 0)
                continue;
            auto glyph = typeface_.glyph(code);
            if (!glyph)
                throw Fault(source_, fmt::format("the typeface lacks U+{:04X}", static_cast<unsigned>(code)));
            characters_.push_back({code, density, set.attribute("kerned").as_bool(true), std::move(*glyph)});
        }
    }

    // One layer for each look, in the order of the source. A character without an outline, such as
    // a space, gets none but still has its advance.
    std::vector<Layer> draw(const Character& character) const {
        std::vector<Layer> layers;
        if (!character.glyph.outline.empty())
            for (Node look : font_.children("layer"))
                layers.push_back(draw(character, look));
        return layers;
    }

    Layer draw(const Character& character, Node look) const {
        // The pen lies on a whole texel of the canvas, so that all glyphs have the same crisp baseline.
        const double zoom = scale_ * character.density;
        const auto texels = [&](double length) { return static_cast<int>(std::ceil(length * zoom)); };
        // At size 41 and density 1 the overhang is 16.4 texels, so penX is 17; em and overhang
        // make 57.4, so penY is 58.
        const int penX = texels(overhang), penY = texels(Typeface::em + overhang);
        const Size canvas{2 * penX + texels(character.glyph.advance), penY + texels(2 * overhang)};
        // The look's elements refer to the outline by the id "glyph". Stretching applies to the
        // width alone, and as the scale does not flip y, outlines must have y growing downwards.
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" stroke-linejoin="round">
              <defs>{}<path id="glyph" d="{}"/></defs><g transform="translate({} {}) scale({} {})">{}</g></svg>)svg",
            canvas.width, canvas.height, childrenAsText(font_.parent().child("defs")), character.glyph.outline, penX,
            penY, zoom * stretch_, zoom, childrenAsText(look));
        const Image image = renderSvg(svg, canvas, source_);

        // A dense glyph is drawn from smaller mipmaps, which need a wider clear border.
        const int border = std::max(0, static_cast<int>(2 * (character.density - 1)));
        const Rect tight = visibleBounds(image);
        const int left = std::max(0, tight.x - border), top = std::max(0, tight.y - border);
        const Rect bounds{left, top, std::min(tight.right() + border, canvas.width) - left,
                          std::min(tight.bottom() + border, canvas.height) - top};

        // Centres the capitals in the line. With a line of 120 and capitals of 70 the baseline is
        // at 95, which leaves 25 above and 25 below. A lowered character moves further down.
        const double baseline = ((lineHeight + typeface_.capitalHeight()) / 2 + lowering(character.code)) * scale_;
        // Offsets from the pen are in texels, and dividing by the density brings them back to the
        // font's units. Half of the tracking goes before the glyph; the advance holds all of it,
        // so the other half follows.
        return {(left - penX) / character.density + tracking_ / 2 * scale_, (top - penY) / character.density + baseline,
                crop(image, bounds)};
    }

    double lowering(char32_t code) const {
        const Node lower = font_.child("lower");
        const bool listed = pugi::as_wide(lower.text().get()).find(static_cast<wchar_t>(code)) != std::wstring::npos;
        return listed ? lower.attribute("by").as_double() : 0;
    }

    Node addGlyph(Node font, const Character& character) const {
        Node glyph = font.append_child("glyph");
        setNumber(glyph, "code", character.code);
        // Tracking is added after stretching, so a stretched font keeps the spacing it was given.
        setNumber(glyph, "advance", (character.glyph.advance * stretch_ + tracking_) * scale_);
        if (character.density != 1)
            setNumber(glyph, "density", character.density);
        return glyph;
    }

    // The area is in texels of the page, while left and top are in the font's units.
    static void addLayer(Node glyph, const Layer& layer, Rect area) {
        Node element = glyph.append_child("layer");
        setNumber(element, "x", area.x);
        setNumber(element, "y", area.y);
        setNumber(element, "width", area.width);
        setNumber(element, "height", area.height);
        setNumber(element, "left", layer.left);
        setNumber(element, "top", layer.top);
    }

    // Goes through all ordered pairs, since "AV" and "VA" may differ and a character may follow
    // itself. The threshold is tested in the typeface's units, before stretch and scale, so the
    // font's size does not change which pairs are listed.
    void addKerning(Node font) const {
        for (const Character& first : characters_)
            for (const Character& second : characters_) {
                if (!first.kerned || !second.kerned)
                    continue;
                const double amount = typeface_.kerning(first.code, second.code);
                if (std::abs(amount) < leastKerning)
                    continue;
                Node kerning = font.append_child("kerning");
                setNumber(kerning, "first", first.code);
                setNumber(kerning, "second", second.code);
                setNumber(kerning, "amount", amount * stretch_ * scale_);
            }
    }

    // Members are initialised in this order: the ones below read font_, and scale_ reads size_, so
    // both must stay ahead of their users.
    Node font_;
    std::string source_;
    Typeface typeface_;
    double size_ = font_.attribute("size").as_double();
    double scale_ = size_ / Typeface::em; ///< from the typeface's lengths to the font's units
    double stretch_ = font_.attribute("stretch").as_double(1);
    double tracking_ = font_.attribute("tracking").as_double();
    std::vector<Character> characters_;
};

} // namespace

Bundle bakeFonts(const Path& file, const Cache& cache) {
    const pugi::xml_document document = readXml(file);
    const auto listed = document.child("fonts").children("font");
    const auto bake = [&](Node font) {
        const std::string name = font.attribute("name").value(), source = file.string() + ": " + name;
        // Found before the cache is asked, so a missing typeface is a fault even if the font was
        // baked earlier.
        const Path typeface = typefaceFile(font, source);
        // The recipe holds the typeface's bytes by digest and the whole document, because defs and
        // character sets lie outside the font element. A change to one font therefore bakes all
        // fonts of the file anew.
        return cache.fetch(fmt::format("font {} {} {}", name, digest(readFile(typeface)), toText(document)),
                           [&] { return FontBaker(font, typeface, source).bake(); });
    };
    return merge(mapInParallel(std::vector<Node>(listed.begin(), listed.end()), bake));
}

} // namespace tormalo::bake
