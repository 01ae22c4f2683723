/*
 * Holds the SVG sheets of the content against other drawings of the same art: the baker's own
 * pictures, Inkscape's export and the texts that the rewrite for editors would leave. Images are
 * compared with some tolerance, since a picture drawn alone or by another renderer does not match
 * at each edge. The rewrite is also tried on a small art folder built for the purpose, where the
 * bakes before and after it must come out equal. The comparison with Inkscape runs that program
 * through the shell, so it has to be installed.
 */
#include "bake/Sheets.h"

#include "bake/Bake.h"
#include "bake/Standalone.h"
#include "bake/Svg.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace tormalo::bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Path content = CONTENT_FOLDER;

bool isBlank(const Image& image) {
    return std::ranges::all_of(image.texels, [](Texel texel) { return texel.alpha == 0; });
}

/// The share of texels whose colour or cover differs by more than a few steps.
double shareThatDiffers(const Image& one, const Image& other) {
    // Both images must have the same size and at least one texel: the index runs over the first
    // alone, and the count is divided by its length. A difference of 8 still passes, 9 does not.
    const auto far = [](int a, int b) { return std::abs(a - b) > 8; };
    int differing = 0;
    for (std::size_t i = 0; i < one.texels.size(); ++i) {
        const Texel a = one.texels[i], b = other.texels[i];
        // The colour of a texel that is all but clear in both images cannot be seen, so there
        // alpha alone counts.
        const bool seen = a.alpha > 8 || b.alpha > 8;
        differing +=
            far(a.alpha, b.alpha) || (seen && (far(a.red, b.red) || far(a.green, b.green) || far(a.blue, b.blue)));
    }
    return static_cast<double>(differing) / static_cast<double>(one.texels.size());
}

/// The file drawn as an SVG viewer draws it, at the size that it gives itself.
Image renderAsItStands(const Path& file) {
    const std::string text = readFile(file);
    const pugi::xml_document document = readXml(file);
    const pugi::xml_node root = document.child("svg");
    return renderSvg(text, {root.attribute("width").as_int(), root.attribute("height").as_int()}, file.string());
}

TEST(Sheets, EveryPictureLooksAsItStandsAsTheGameShowsItsFirstVariant) {
    // The pictures of all atlases share one map by name; on a duplicate name emplace keeps the one
    // met first.
    std::map<std::string, Picture> baked;
    for (const AtlasFolder& atlas : atlasFolders)
        for (Picture& picture : readPictures(content / "art", atlas.name))
            baked.emplace(picture.name, std::move(picture));

    std::vector<std::string> faults;
    int pictures = 0;
    for (const AtlasFolder& atlas : atlasFolders)
        for (const Path& file : filesIn(content / "art" / atlas.name, ".svg")) {
            const Image sheet = renderAsItStands(file);
            const pugi::xml_document document = readXml(file);
            for (const pugi::xml_node original : document.child("svg").children("svg")) {
                const auto table = original.attribute("data-variants");
                // A picture without a table gets an empty variant. With a table, at(0) throws if
                // there are no rows.
                const Variant first = table ? readVariants(file.parent_path() / table.value()).at(0) : Variant{};
                // The id is filled in before the lookup: kit_{{name}} with a first row named home
                // becomes kit_home. A name that was not baked makes at() throw and ends the test.
                const Picture& picture = baked.at(fillIn(original.attribute("id").value(), first, file.string()));
                const Rect frame{original.attribute("x").as_int(), original.attribute("y").as_int(),
                                 static_cast<int>(picture.width), static_cast<int>(picture.height)};
                ++pictures;
                // Cropping needs the frame inside the sheet, so a picture that sticks out is
                // reported and not compared.
                if (frame.x < 0 || frame.y < 0 || frame.right() > sheet.width || frame.bottom() > sheet.height) {
                    faults.push_back(picture.source + " lies partly outside its sheet");
                    continue;
                }
                // The crop shows the picture in its place on the sheet, the second drawing shows
                // it on its own. Up to 1 texel in 100 may differ: 4 of 400 pass, but 1 of 64 is
                // 1.6% and fails.
                const Image shown = crop(sheet, frame);
                const Image game = renderSvg(picture.svg, {frame.width, frame.height}, picture.source);
                if (isBlank(shown))
                    faults.push_back(picture.source + " is empty");
                else if (const double share = shareThatDiffers(shown, game); share > 0.01)
                    faults.push_back(fmt::format("{} differs from the game's in {:.0f}% of its texels", picture.source,
                                                 share * 100));
            }
        }
    EXPECT_THAT(faults, IsEmpty());
    // Keeps the test from passing because few or no pictures were found.
    EXPECT_GT(pictures, 150);
}

TEST(Sheets, EveryOtherSvgOfTheContentShowsSomethingAsItStands) {
    std::vector<Path> files = filesIn(content / "art/common", ".svg");
    files.push_back(content / "maps/palette.svg");
    for (const Path& file : files)
        EXPECT_FALSE(isBlank(renderAsItStands(file))) << file;
}

/// The file drawn `width` texels wide on white, by librsvg as the baker draws, or by Inkscape as the editor shows it.
Image renderOnWhite(const Path& file, int width, bool inInkscape) {
    const pugi::xml_node root = readXml(file).child("svg");
    const Size size{width, static_cast<int>(std::lround(width * root.attribute("height").as_double() /
                                                        root.attribute("width").as_double()))};
    Image image;
    if (inInkscape) {
        const ScratchFolder folder;
        const Path png = folder.path() / "drawn.png";
        // The white background makes Inkscape's image opaque, so the blending below leaves it as
        // it is: with alpha 255 the formula gives the channel back.
        const std::string command =
            fmt::format("inkscape '{}' --export-type=png --export-filename='{}' --export-width={} --export-height={} "
                        "--export-background=white --export-background-opacity=1 >/dev/null 2>&1",
                        file.string(), png.string(), size.width, size.height);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        // A failed export may leave no file; the empty image then lets the caller's size check
        // stop the test.
        image = exists(png) ? decodePng(readFile(png)) : Image{};
    } else {
        image = renderSvg(readFile(file), size, file.string());
    }
    for (Texel& texel : image.texels) {
        const auto onWhite = [&](std::uint8_t channel) {
            // Blends a colour that is not multiplied by its alpha with white, and the 127 rounds
            // to the nearest step. Channel 1 at alpha 128 gives 128 + 32385 + 127 = 32640, which
            // is 128 * 255; without the 127 the result would be 127.
            return static_cast<std::uint8_t>((channel * texel.alpha + 255 * (255 - texel.alpha) + 127) / 255);
        };
        texel = {onWhite(texel.red), onWhite(texel.green), onWhite(texel.blue), 255};
    }
    return image;
}

/// The mean colour of a square of `side` texels, in steps of a channel; squares at the edges are cut short.
std::array<int, 3> meanColour(const Image& image, int left, int top, int side) {
    std::array<int, 3> sum{};
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(top + side, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + side, image.width); ++x, ++count) {
            const Texel texel = image.at(x, y);
            sum[0] += texel.red;
            sum[1] += texel.green;
            sum[2] += texel.blue;
        }
    // A square that a shift has moved wholly off the image has count 0; dividing by 1 leaves it
    // black instead of dividing by zero.
    for (int& channel : sum)
        channel /= std::max(count, 1);
    return sum;
}

/// The largest difference between the mean colours of the two in a square of `side` texels, in steps of a channel. Each
/// square of `one` is held against the square of `other` that is most like it a texel or less away, so that the two
/// drawers may smooth and place edges each in its own way.
int largestDifference(const Image& one, const Image& other, int side) {
    int largest = 0;
    for (int top = 0; top < one.height; top += side)
        for (int left = 0; left < one.width; left += side) {
            const std::array<int, 3> mean = meanColour(one, left, top, side);
            // Nine shifts are tried and the best one counts. The start value of 255 is the largest
            // difference there can be.
            int least = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::array<int, 3> near = meanColour(other, left + dx, top + dy, side);
                    // The worst channel decides: means of (200, 10, 10) and (190, 40, 10) differ
                    // by 30.
                    int difference = 0;
                    for (std::size_t channel = 0; channel < mean.size(); ++channel)
                        difference = std::max(difference, std::abs(mean[channel] - near[channel]));
                    least = std::min(least, difference);
                }
            largest = std::max(largest, least);
        }
    return largest;
}

TEST(Sheets, EverySvgOfTheContentLooksTheSameInInkscapeAsInTheBaker) {
    // At 400 texels wide, squares of 8 make 50 full columns, while the last row may be cut short.
    // A square that is off by 24 steps or more fails.
    constexpr int width = 400, side = 8, visible = 24;
    std::vector<Path> files{content / "maps/palette.svg"};
    for (const char* folder : {"common", "builtin", "default", "player"})
        std::ranges::move(filesIn(content / "art" / folder, ".svg"), std::back_inserter(files));
    // Pins the number of files, so a sheet that is added or not found is noticed.
    EXPECT_EQ(files.size(), 34u);
    for (const Path& file : files) {
        const Image drawn = renderOnWhite(file, width, false), shown = renderOnWhite(file, width, true);
        // largestDifference walks the size of the first image and clips squares in the second, so
        // unequal sizes have to stop the test first.
        ASSERT_EQ(shown.width, drawn.width) << file;
        ASSERT_EQ(shown.height, drawn.height) << file;
        EXPECT_LT(largestDifference(drawn, shown, side), visible) << file;
    }
}

TEST(Sheets, TheArtIsAsTheRewriteForEditorsLeavesIt) {
    // Nothing is written here; the texts are compared with the files on disk. EXPECT_TRUE keeps
    // both full texts out of the failure message.
    for (const auto& [file, text] : standaloneSheets(content / "art"))
        EXPECT_TRUE(readFile(file) == text) << file << " is out of date: run tormalo-bake sheets";
}

/// A small art folder: a common symbol and style, and a sheet with a family, a flag and a link filled in per variant.
struct Art {
    // Declared before art, whose initialiser reads its path: members are initialised in the order
    // of declaration.
    ScratchFolder folder;
    Path art = folder.path() / "art";

    Art() {
        writeFile(art / "common/base.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
<style>.cold { fill: #00f }</style>
<defs><rect id="square" x="-4" y="-4" width="8" height="8"/><symbol id="block"><use href="#square"/></symbol>
<rect id="unused" width="8" height="8"/></defs>
</svg>
)");
        // The first row uses block, which lives in common/base.svg and itself uses square; the
        // second uses bar from the sheet's own defs. Drawing home therefore needs symbols from
        // another file.
        writeFile(art / "default/kits.tsv", "name\tcolour\tshape\nhome\t#f00\tblock\nguest\t#0f0\tbar\n");
        writeFile(art / "default/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <!-- A comment stays. -->
  <defs><rect id="bar" width="8" height="2"/></defs>
  <svg id="kit_{{name}}" data-variants="kits.tsv" x="0" y="0" width="8" height="8">
    <use href="#{{shape}}" x="4" y="4" fill="{{colour}}"/>
  </svg>
  <svg id="flag" x="10" y="0" width="16" height="12"><image href="flag:de" width="16" height="12"/></svg>
  <svg id="cold" x="30" y="0" width="8" height="8"><use href="#block" class="cold" x="4" y="4"/></svg>
</svg>
)");
    }

    Bundle bake() const { return bakeContent(folder.path(), Cache(folder.path() / "cache")); }

    // Overwrites the sheets in place, so a bake to compare with has to be taken first.
    void rewrite() const {
        for (const auto& [file, text] : standaloneSheets(art))
            writeFile(file, text);
    }
};

TEST(Sheets, TheRewriteDrawsTheFirstVariantAndLeavesTheBakeAsItWas) {
    const Art art;
    const Bundle before = art.bake();
    art.rewrite();
    const std::string sheet = readFile(art.art / "default/a.svg");

    // The plain attributes hold the values of the first row, for an editor to draw, while the
    // bake: ones keep the placeholders that the other rows still need.
    EXPECT_THAT(
        sheet,
        HasSubstr(
            R"(<use xlink:href="#block" bake:href="#{{shape}}" x="4" y="4" fill="#f00" bake:fill="{{colour}}"/>)"));
    EXPECT_THAT(sheet, HasSubstr(R"(<image xlink:href="data:image/svg+xml;base64,)"));
    EXPECT_THAT(sheet, HasSubstr(R"(xmlns:xlink="http://www.w3.org/1999/xlink")")) << "as Inkscape 1.2 follows links";
    // The leading space matters: xlink:href and bake:href have a colon in that place and do not
    // match.
    EXPECT_THAT(sheet, Not(HasSubstr(" href="))) << "as Inkscape 1.2 follows no plain href";
    EXPECT_THAT(sheet, HasSubstr("<!-- A comment stays. -->"));
    EXPECT_THAT(sheet, Not(HasSubstr("unused"))) << "only what the sheet uses is copied";
    const Image shown = renderAsItStands(art.art / "default/a.svg");
    // The square runs from -4 to 4 and is placed at (4, 4), so it fills the frame from 0 to 8.
    EXPECT_EQ(shown.at(4, 4), (Texel{255, 0, 0, 255})) << "the first variant";
    // The flag starts at x = 10 and is 12 high, so y = 2 lies in its top third, the black stripe.
    EXPECT_EQ(shown.at(18, 2), (Texel{0, 0, 0, 255})) << "the flag of Germany";
    EXPECT_EQ(shown.at(34, 4), (Texel{0, 0, 255, 255})) << "the common symbol in the common style";
    // As first written, base.svg holds just a style and defs, which draw nothing; the rewrite has
    // to add something visible.
    EXPECT_FALSE(isBlank(renderAsItStands(art.art / "common/base.svg")));

    EXPECT_TRUE(art.bake() == before);
    art.rewrite();
    EXPECT_EQ(readFile(art.art / "default/a.svg"), sheet) << "a second rewrite changes nothing";
}

} // namespace
} // namespace tormalo::bake
