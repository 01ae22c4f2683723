/*
 * Draws the pictures whose names match some shell patterns and lays them out from left to right in
 * rows on one sheet. The pictures are drawn in parallel first; then a single pass places them,
 * building up the SVG text and the sheet's size together. That SVG holds the drawings as data URIs
 * and is itself rendered to give the result.
 */
#include "bake/Preview.h"

#include "bake/Atlas.h"
#include "bake/Bake.h"
#include "bake/Parallel.h"
#include "bake/Svg.h"

#include <fmt/format.h>
#include <fnmatch.h>

namespace tormalo::bake {

namespace {

constexpr int gap = 12;
constexpr int labelHeight = 32;
// An estimate that reserves room for a label, as the text is not measured.
constexpr int labelLetterWidth = 7;

std::vector<Picture> findPictures(const Path& content, const std::vector<std::string>& patterns) {
    const auto matches = [&](const std::string& name) {
        return std::ranges::any_of(patterns,
                                   [&](auto& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
    };
    std::vector<Picture> pictures;
    for (const AtlasFolder& atlas : atlasFolders)
        std::ranges::move(readPictures(content / "art", atlas.name, matches), std::back_inserter(pictures));
    // Patterns that match nothing are a fault, so the layout has at least one picture to place.
    if (pictures.empty())
        throw Fault(fmt::format("{}", fmt::join(patterns, " ")), "no picture has such a name");
    return pictures;
}

std::string exhibit(const Picture& picture, std::string_view png, Rect area) {
    return fmt::format(R"svg(<g transform="translate({x} {y})">
        <rect x="-.5" y="-.5" width="{w}" height="{h}" fill="none" stroke="#fff" stroke-opacity=".25"/>
        <image width="{w}" height="{h}" href="{uri}"/>
        <g transform="translate(0 {h})" font-family="Dosis" font-weight="700" font-size="14" fill="#fff"
           stroke="#221a45" stroke-width="2.5" stroke-linejoin="round" paint-order="stroke">
          <text y="14">{name}</text><text y="28" font-size="12" fill="#d3e0ff">{width}x{height} @{density}</text>
        </g></g>)svg",
                       fmt::arg("x", area.x), fmt::arg("y", area.y), fmt::arg("w", area.width),
                       fmt::arg("h", area.height), fmt::arg("uri", dataUri("image/png", png)),
                       fmt::arg("name", picture.name), fmt::arg("width", picture.width),
                       fmt::arg("height", picture.height), fmt::arg("density", picture.density));
}

} // namespace

Image drawContactSheet(const Path& content, const PreviewOptions& options, const Cache& cache) {
    const auto pictures = findPictures(content, options.patterns);
    const auto pngs =
        mapInParallel(pictures, [&](const Picture& picture) { return drawPicture(picture, options.zoom, cache); });

    std::string exhibits;
    Size sheet;
    int x = gap, y = gap;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Size size = pictures[i].sizeAt(options.zoom);
        // At least ten letters, to leave room for the line with size and density under a short
        // name. A picture `ball` 40 pixels wide takes max(40, 10 * 7) + 12 = 82 pixels of its row.
        const int labelLetters = std::max(10, static_cast<int>(pictures[i].name.size()));
        const int width = std::max(size.width, labelLetters * labelLetterWidth) + gap;
        // The first test keeps a picture that is too wide for any row from breaking a row that is
        // still empty.
        if (x > gap && x + width > options.width) {
            x = gap;
            // The height so far already counts the lowest label and a gap, so it is the top of the
            // next row: after a first row of pictures 50 pixels tall, 12 + 50 + 32 + 12 = 106.
            y = sheet.height;
        }
        exhibits += exhibit(pictures[i], pngs[i], {x, y, size.width, size.height});
        x += width;
        sheet = {std::max(sheet.width, x), std::max(sheet.height, y + size.height + labelHeight + gap)};
    }
    return renderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">
                                    <rect width="100%" height="100%" fill="{}"/>{}</svg>)",
                                 sheet.width, sheet.height, options.background, exhibits),
                     sheet, "the contact sheet");
}

} // namespace tormalo::bake
