/*
 * Finds the art for each picture file that the rigs name and draws it under that file name. The
 * pictures of all atlases are first indexed by name and by slot; the rigs' file entries are then
 * looked up in that index and their sizes compared. Drawing starts only when every rig has passed,
 * so a fault in one rig yields no files at all.
 */
#include "bake/Rigs.h"

#include "bake/Atlas.h"
#include "bake/Bake.h"
#include "bake/Parallel.h"
#include "framework/util/Xml.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace tormalo::bake {

namespace {

constexpr std::string_view pictureExtension = ".png";

/// The name of the slot that a family fills: `head_{{head}}_idle` fills `head_idle`.
std::string slotOf(const std::string& family) {
    // The underscore before the braces goes with them, so `body_{{jersey}}` gives `body`. A column
    // without an underscore before it stays as it is.
    static const std::regex column("_\\{\\{[^}]*\\}\\}");
    return std::regex_replace(family, column, "");
}

/// The pictures of all atlases by name, and the first of each family by its slot.
std::map<std::string, Picture> picturesByName(const Path& content) {
    std::vector<Picture> pictures;
    for (const AtlasFolder& atlas : atlasFolders)
        std::ranges::move(readPictures(content / "art", atlas.name), std::back_inserter(pictures));
    std::map<std::string, Picture> byName;
    for (const Picture& picture : pictures)
        byName.emplace(picture.name, picture);
    // Slots come second because emplace keeps what is there: a picture that bears the very name
    // wins over a family, and a family's first variant over its later ones.
    for (const Picture& picture : pictures)
        if (!picture.family.empty())
            byName.emplace(slotOf(picture.family), picture);
    return byName;
}

} // namespace

std::map<std::string, Picture> readRigParts(const Path& content) {
    const auto byName = picturesByName(content);
    std::map<std::string, Picture> parts; ///< by file name
    for (const Path& rig : filesIn(content / "animations", ".scml")) {
        const std::string text = readFile(rig);
        const pugi::xml_document document = readXml(rig);
        for (const auto& found : document.select_nodes("/*/folder/file")) {
            const pugi::xml_node file = found.node();
            const std::string name = file.attribute("name").value();
            if (!name.ends_with(pictureExtension))
                continue;
            const std::string where = fmt::format("{}:{}", rig.string(), faultyLine(text, file.offset_debug()));
            const auto picture = byName.find(name.substr(0, name.size() - pictureExtension.size()));
            if (picture == byName.end())
                throw Fault(where, fmt::format("names {}, which no picture draws", name));
            const double width = file.attribute("width").as_double(), height = file.attribute("height").as_double();
            // Half a pixel of tolerance lets a rig round: 40 passes for a picture 40.4 wide, 41
            // does not. A missing attribute reads as 0, which fails for a picture larger than half
            // a pixel.
            if (std::abs(width - picture->second.width) > 0.5 || std::abs(height - picture->second.height) > 0.5)
                throw Fault(where, fmt::format("gives {} the size {}x{}, but its picture is {}x{}", name, width, height,
                                               picture->second.width, picture->second.height));
            // Rigs may share a file name. It leads to the same picture each time, so keeping the
            // first loses nothing.
            parts.emplace(name, picture->second);
        }
    }
    return parts;
}

Bundle drawRigPictures(const Path& content, const Cache& cache) {
    const auto parts = readRigParts(content);
    // The vector gives each part an index, by which its PNG is matched to its file name below.
    const std::vector<std::pair<std::string, Picture>> list(parts.begin(), parts.end());
    const auto pngs = mapInParallel(list, [&](const auto& part) { return drawPicture(part.second, 1, cache); });
    Bundle files;
    for (std::size_t i = 0; i < list.size(); ++i)
        files[list[i].first] = pngs[i];
    return files;
}

} // namespace tormalo::bake
