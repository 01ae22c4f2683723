/*
 * Draws the pictures that Spriter rigs ask for and checks them against what the rigs declare. One
 * test runs over the real content, writes the drawn files to a scratch folder and looks each named
 * part up there; the other builds a tiny content folder whose right answers are known. In both,
 * the rig's XML names a file and gives its size, and the SVG art supplies the picture.
 */
#include "bake/Rigs.h"

#include "bake/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace tormalo::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::string rig(const std::string& files) {
    return "<spriter_data scml_version=\"1.0\"><folder id=\"0\">" + files + "</folder></spriter_data>";
}

std::string file(const std::string& name, int width, int height) {
    return fmt::format(R"(<file id="0" name="{}" width="{}" height="{}" pivot_x="0.5" pivot_y="0.5"/>)", name, width,
                       height);
}

TEST(Rigs, EveryFileThatTheRigsOfTheContentNameIsDrawnAtItsSize) {
    const ScratchFolder folder;
    const Path content = CONTENT_FOLDER;
    const Bundle pictures = drawRigPictures(content, Cache(folder.path() / "cache"));
    for (const auto& [name, png] : pictures)
        writeFile(folder.path() / "animations" / name, png);

    // Faults are gathered instead of asserted one by one, so a single run lists the bad parts of
    // all rigs.
    std::vector<std::string> faults;
    int named = 0;
    for (const Path& rig : filesIn(content / "animations", ".scml")) {
        const pugi::xml_document document = readXml(rig);
        for (const auto& found : document.select_nodes("/spriter_data/folder/file")) {
            const pugi::xml_node part = found.node();
            const Path written = folder.path() / "animations" / part.attribute("name").value();
            ++named;
            if (!exists(written)) {
                faults.push_back(
                    fmt::format("{}: {} is missing", rig.filename().string(), written.filename().string()));
                // Without the file there is nothing to decode, so the size check is left out.
                continue;
            }
            const Image image = decodePng(readFile(written));
            // A part counts as empty when alpha is 0 throughout; one texel with some cover is
            // enough to pass.
            if (image.width != part.attribute("width").as_int() || image.height != part.attribute("height").as_int() ||
                std::ranges::all_of(image.texels, [](Texel texel) { return texel.alpha == 0; }))
                faults.push_back(fmt::format("{}: {} is {}x{} or empty", rig.filename().string(),
                                             written.filename().string(), image.width, image.height));
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // If no rig were found, the list of faults would be empty too; this keeps the test from
    // passing on nothing.
    EXPECT_GT(named, 0);
}

TEST(Rigs, ASlotShowsTheFirstVariantOfItsFamilyAndAFaultNamesTheRig) {
    const ScratchFolder folder;
    const Path content = folder.path() / "content";
    const Cache cache(folder.path() / "cache");
    // The family has two rows, red before blue, so the rig's body.png has to show the red one.
    writeFile(content / "art/player/kits.tsv", "jersey\tcolour\nred\t#f00\nblue\t#00f\n");
    writeFile(content / "art/player/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="8">
        <svg id="body_{{jersey}}" data-variants="kits.tsv" x="0" y="0" width="8" height="8"><rect width="8" height="8" fill="{{colour}}"/></svg>
        <svg id="dot" x="10" y="0" width="4" height="6"><rect width="4" height="6" fill="#0f0"/></svg></svg>)");

    writeFile(content / "animations/Figure.scml", rig(file("body.png", 8, 8) + file("dot.png", 4, 6)));
    const Bundle pictures = drawRigPictures(content, cache);
    // Two names, not three: the blue variant adds no picture of its own.
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_EQ(decodePng(pictures.at("body.png")).at(4, 4), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(decodePng(pictures.at("dot.png")).at(1, 1), (Texel{0, 255, 0, 255}));

    // Each round overwrites the same rig with one faulty file: first a name without art, then
    // dot.png with its width and height swapped.
    for (const auto& [files, complaint] : std::vector<std::pair<std::string, std::string>>{
             {file("ghost.png", 8, 8), "names ghost.png, which no picture draws"},
             {file("dot.png", 6, 4), "gives dot.png the size 6x4, but its picture is 4x6"},
         }) {
        writeFile(content / "animations/Figure.scml", rig(files));
        EXPECT_THAT([&] { drawRigPictures(content, cache); },
                    ThrowsMessage<Fault>(AllOf(HasSubstr("Figure.scml"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace tormalo::bake
