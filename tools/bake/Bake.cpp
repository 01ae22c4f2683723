#include "bake/Bake.h"

#include "bake/Atlas.h"
#include "bake/Fonts.h"
#include "bake/Parallel.h"
#include "bake/Sounds.h"
#include "framework/tmx/Tmx.h"
#include "framework/util/Xml.h"

#include <fmt/format.h>

namespace tormalo::bake {

namespace {

/// Sources that the game reads as they are, once they are known to be well-formed.
struct XmlFolder {
    const char* source;
    const char* extension;
    const char* destination;
};

constexpr XmlFolder xmlFolders[] = {{"config", ".xml", "config"},
                                    {"maps", ".tmx", "maps"},
                                    {"maps", ".tsx", "maps"},
                                    {"animations", ".scml", "animation"}};

Bundle inFolder(const Path& folder, Bundle files) {
    Bundle moved;
    for (auto& file : files)
        moved[folder / file.first] = std::move(file.second);
    return moved;
}

/// A faulty map is told here by the name of its source, rather than by the game under the baked one's.
void checkMap(const Path& file) {
    // Only the tilesets beside the maps are baked.
    const pugi::xml_document map = readXml(file);
    for (const auto& found : map.select_nodes("/map/tileset[@source]"))
        if (const Path source = found.node().attribute("source").value(); source.has_parent_path())
            throw Fault(file, fmt::format("keeps the tileset \"{}\" outside its folder", source.string()));
    tmx::Map(XmlDocument(file.string(), readFile(file)).root());
}

Bundle copyPlainFiles(const Path& content) {
    Bundle files;
    for (const XmlFolder& folder : xmlFolders)
        for (const Path& file : filesIn(content / folder.source, folder.extension)) {
            readXml(file);
            files[folder.destination / file.filename()] = readFile(file);
            if (file.extension() == ".tmx")
                checkMap(file);
        }
    for (const Path& file : filesIn(content / "locale", ".txt"))
        files["locale" / file.stem() / "localizedStrings.txt"] = readFile(file);
    for (const Path& file : filesIn(content / "licences", ".txt"))
        files["licences" / file.filename()] = readFile(file);
    return files;
}

Bundle bakeArt(const Path& content, const AtlasFolder& atlas, const Cache& cache) {
    const auto pictures = readPictures(content / "art", atlas.name);
    Bundle files = bakeAtlas(atlas.name, pictures, cache);
    // The window needs its icon before there is a renderer.
    if (const auto icon = std::ranges::find(pictures, "icon", &Picture::name);
        icon != pictures.end() && atlas.name == std::string_view("builtin"))
        files["icon.png"] = drawPicture(*icon, icon->density, cache);
    return inFolder(atlas.destination, std::move(files));
}

} // namespace

Bundle bakeContent(const Path& content, const Cache& cache) {
    if (!is_directory(content))
        throw Fault(content, "is not a folder");

    std::vector<std::function<Bundle()>> jobs{
        [&] { return copyPlainFiles(content); },
        [&] { return inFolder("sound", bakeSounds(content / "audio", cache)); },
    };
    for (const Path& file : filesIn(content / "fonts", ".xml"))
        jobs.emplace_back([&, file] { return inFolder("fonts", bakeFonts(file, cache)); });
    for (const AtlasFolder& atlas : atlasFolders)
        jobs.emplace_back([&] { return bakeArt(content, atlas, cache); });
    return merge(mapInParallel(jobs, [](const auto& job) { return job(); }));
}

void writeAssets(const Bundle& assets, const Path& folder) {
    const Path manifest = folder / "manifest.txt";
    if (exists(manifest))
        for (const std::string& name : split(readFile(manifest), '\n'))
            if (const Path file = folder / name; !name.empty() && !assets.contains(name)) {
                if (remove(file) && is_empty(file.parent_path()))
                    remove(file.parent_path());
            }

    std::string names;
    for (const auto& [name, bytes] : assets) {
        if (const Path file = folder / name; !exists(file) || readFile(file) != bytes)
            writeFile(file, bytes);
        names += name + '\n';
    }
    writeFile(manifest, names);
}

std::string describeTextureMemory(const Bundle& assets) {
    std::map<std::string, double> texelsByOwner;
    for (const auto& [name, bytes] : assets) {
        pugi::xml_document document;
        if (name.ends_with(".xml") && document.load_string(bytes.c_str()))
            for (const auto& found : document.select_nodes("/atlas/page | /font")) {
                const pugi::xml_node page = found.node();
                texelsByOwner[page.parent() == document ? "fonts" : Path(name).stem().string()] +=
                    page.attribute("width").as_double() * page.attribute("height").as_double();
            }
    }

    double texels = 0;
    std::vector<std::string> shares;
    for (const auto& [owner, share] : texelsByOwner) {
        texels += share;
        shares.push_back(fmt::format("{} {:.2f}", owner, share / 1e6));
    }
    constexpr double mebibytesPerTexel = 4 * (4.0 / 3) / (1 << 20); // mipmaps add a third
    return fmt::format("Textures: {:.1f} MiB with mipmaps, {:.2f} M texels ({})", texels * mebibytesPerTexel,
                       texels / 1e6, fmt::join(shares, ", "));
}

} // namespace tormalo::bake
