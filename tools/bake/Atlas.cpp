/*
 * Draws SVG pictures, trims them, places them on page images and describes the pages in one XML
 * file. The drawing runs in parallel and through the cache; the pages are then added one after
 * another, because their numbers follow from that order. Pictures not marked opaque are packed
 * together by page name, while each opaque one gets a page to itself. The finished set is cached
 * as a whole too, so a recipe met before skips all of this.
 */
#include "bake/Atlas.h"

#include "bake/Packing.h"
#include "bake/Parallel.h"
#include "bake/Svg.h"

#include <fmt/format.h>

#include <map>

namespace tormalo::bake {

namespace {

/// A picture as drawn, cut down to `bounds` of its frame.
struct Drawing {
    Rect bounds;
    Image image;
};

// An opaque picture has a page alone and needs no packing cell, so its bare size is held against
// the page limit. The test comes before the drawing, so a picture that is too large fails without
// being rendered.
Drawing drawTrimmed(const Picture& picture, const Cache& cache) {
    const Size size = picture.sizeAt(picture.density);
    const Size room = picture.opaque ? size : PackingRules{}.cellFor(size);
    if (std::max(room.width, room.height) > maxPageSide)
        throw Fault(picture.source, fmt::format("{} x {} texels do not fit on a page", size.width, size.height));

    const Image image = decodePng(drawPicture(picture, picture.density, cache));
    const Rect bounds = visibleBounds(image, picture.opaque ? 0 : 1);
    Image trimmed = crop(image, bounds);
    // Looks at the trimmed image, so what was cut off does not count as a hole. One texel with an
    // alpha of 127 is enough to fail, while 128 passes.
    if (picture.opaque && std::ranges::any_of(trimmed.texels, [](Texel texel) { return texel.alpha < 128; }))
        throw Fault(picture.source, "is marked opaque but has holes");
    return {bounds, std::move(trimmed)};
}

/// Collects the pages' files and their description.
class AtlasWriter {
public:
    explicit AtlasWriter(std::string name) : name_(std::move(name)) {}

    pugi::xml_node addPage(const Image& image, bool opaque) {
        // Each page adds one file and the XML joins only in finish, so the size is the page's
        // number: default_0.png, then default_1.png.
        const std::string file = fmt::format("{}_{}.{}", name_, files_.size(), opaque ? "jpg" : "png");
        files_[file] = opaque ? encodeJpeg(image) : encodePng(image);
        pugi::xml_node page = atlas_.append_child("page");
        page.append_attribute("image") = file.c_str();
        page.append_attribute("width") = image.width;
        page.append_attribute("height") = image.height;
        page.append_attribute("opaque") = opaque;
        return page;
    }

    // The area is in texels of the page, while left and top are divided back into the picture's
    // units: at a density of 2, a trim of 10 texels gives left 5.
    static void addTexture(pugi::xml_node page, const Picture& picture, Rect bounds, Rect area) {
        pugi::xml_node texture = page.append_child("texture");
        texture.append_attribute("name") = picture.name.c_str();
        setNumber(texture, "x", area.x);
        setNumber(texture, "y", area.y);
        setNumber(texture, "width", area.width);
        setNumber(texture, "height", area.height);
        setNumber(texture, "density", picture.density);
        setNumber(texture, "left", bounds.x / picture.density);
        setNumber(texture, "top", bounds.y / picture.density);
        setNumber(texture, "frameWidth", picture.width);
        setNumber(texture, "frameHeight", picture.height);
    }

    // Moves the files out, so it must be the last call on a writer.
    Bundle finish() {
        files_[name_ + ".xml"] = toText(document_);
        return std::move(files_);
    }

private:
    std::string name_;
    Bundle files_;
    pugi::xml_document document_;
    // Must be declared after document_, which has to exist before a child can be appended.
    pugi::xml_node atlas_ = document_.append_child("atlas");
};

Bundle makeAtlas(const std::string& name, const std::vector<Picture>& pictures, const Cache& cache) {
    auto drawings = mapInParallel(pictures, [&](const Picture& picture) { return drawTrimmed(picture, cache); });
    // The pictures that share pages, by the pages they name: the unnamed first.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i].opaque)
            groups[pictures[i].page].push_back(i);

    AtlasWriter writer(name);
    for (const auto& [page, members] : groups) {
        std::vector<Image> sharing;
        // Only the image is moved out; the bounds of the same drawing are still needed for
        // addTexture below.
        for (const std::size_t i : members)
            sharing.push_back(std::move(drawings[i].image));
        const PackedPages packed = packImages(sharing);
        std::vector<pugi::xml_node> pages;
        pages.reserve(packed.pages.size());
        for (const Image& image : packed.pages)
            pages.push_back(writer.addPage(image, false));
        for (std::size_t member = 0; member < members.size(); ++member) {
            const Placement& placement = packed.placements[member];
            const std::size_t i = members[member];
            AtlasWriter::addTexture(pages[placement.page], pictures[i], drawings[i].bounds, placement.area);
        }
    }
    // Opaque pictures were left out of the groups, so their images have not been moved and are
    // still whole here.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [bounds, image] = drawings[i];
        if (pictures[i].opaque)
            AtlasWriter::addTexture(writer.addPage(image, true), pictures[i], bounds,
                                    {0, 0, image.width, image.height});
    }
    return writer.finish();
}

} // namespace

std::string drawPicture(const Picture& picture, double texelsPerPixel, const Cache& cache) {
    const Size size = picture.sizeAt(texelsPerPixel);
    const auto draw = [&] { return Bundle{{"png", encodePng(renderSvg(picture.svg, size, picture.source))}}; };
    // The key holds the size in texels and the SVG text, so two densities that come to the same
    // size share one entry.
    return cache.fetch(fmt::format("picture {} {} {}", size.width, size.height, picture.svg), draw).at("png");
}

// On a miss, makeAtlas asks the cache again for each picture, so drawings that did not change can
// still come from there.
Bundle bakeAtlas(const std::string& name, const std::vector<Picture>& pictures, const Cache& cache) {
    std::string recipe = "atlas " + name;
    for (const Picture& picture : pictures)
        recipe += fmt::format("\n{} {}", picture.name, digest(picture.svg));
    return cache.fetch(recipe, [&] { return makeAtlas(name, pictures, cache); });
}

} // namespace tormalo::bake
