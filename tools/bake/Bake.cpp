/*
 * Turns the content folder into the full set of assets, writes them out and weighs their textures.
 * bakeContent copies and checks the plain files, then runs sounds, fonts and atlases as parallel
 * jobs and merges their bundles, which map a path to bytes. writeAssets compares such a bundle
 * with the folder and with the manifest left by the run before. describeTextureMemory needs only
 * the bundle, since it reads the page sizes from the baked XML.
 */
#include "bake/Bake.h"

#include "bake/Atlas.h"
#include "bake/Checks.h"
#include "bake/Fonts.h"
#include "bake/Parallel.h"
#include "bake/Rigs.h"
#include "bake/Sounds.h"
#include "base/assets/AssetManager.h"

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

/// Only the tilesets beside the maps are baked.
void checkTilesetsBeside(const Path& map, const pugi::xml_document& document) {
    // A bare name such as grass.tsx passes; ../grass.tsx or sets/grass.tsx has a parent path and
    // fails.
    for (const auto& found : document.select_nodes("/map/tileset[@source]"))
        if (const Path source = found.node().attribute("source").value(); source.has_parent_path())
            throw Fault(map, fmt::format("keeps the tileset \"{}\" outside its folder", source.string()));
}

Bundle copyPlainFiles(const Path& content) {
    Bundle files;
    for (const XmlFolder& folder : xmlFolders)
        for (const Path& file : filesIn(content / folder.source, folder.extension)) {
            const pugi::xml_document document = readXml(file);
            files[folder.destination / file.filename()] = readFile(file);
            if (file.extension() == ".tmx")
                checkTilesetsBeside(file, document);
        }
    checkGameData(content);
    // The file's stem becomes a folder: en.txt goes to locale/en/localizedStrings.txt.
    for (const Path& file : filesIn(content / "locale", ".txt"))
        files["locale" / file.stem() / "localizedStrings.txt"] = readFile(file);
    for (const Path& file : filesIn(content / "licences", ".txt"))
        files["licences" / file.filename()] = readFile(file);
    return files;
}

// The atlas name is compared through a string_view, since == on two char pointers would compare
// addresses. The icon is drawn again by itself and lands beside the builtin atlas.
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

    // What the game reads as it stands is checked first, which is quick, so that a fault there fails the bake at once.
    Bundle plainFiles = copyPlainFiles(content);
    readRigParts(content);
    std::vector<std::function<Bundle()>> jobs{
        [&] { return inFolder("sound", bakeSounds(content / "audio", cache)); },
    };
    // The file is captured by value, because the loop variable is gone before the job runs. The
    // atlas below can be a reference, since atlasFolders lives as long as the program.
    for (const Path& file : filesIn(content / "fonts", ".xml"))
        jobs.emplace_back([&, file] { return inFolder("fonts", bakeFonts(file, cache)); });
    for (const AtlasFolder& atlas : atlasFolders)
        jobs.emplace_back([&] { return bakeArt(content, atlas, cache); });
    Bundle assets = merge(mapInParallel(jobs, [](const auto& job) { return job(); }));
    assets.merge(plainFiles);
    return assets;
}

void writeAssets(const Bundle& assets, const Path& folder) {
    const Path manifest = folder / "manifest.txt";
    // Only files that the old manifest names can be deleted, so others in the folder stay. An
    // empty name, as after the last line break, is skipped, or folder / name would stand for the
    // folder itself.
    if (exists(manifest))
        for (const std::string& name : split(readFile(manifest), '\n'))
            if (const Path file = folder / name; !name.empty() && !assets.contains(name)) {
                // remove gives false for a file that is already gone, and then its parent, which
                // may be gone too, is not looked at. Only one level of emptied folder is removed.
                if (remove(file) && is_empty(file.parent_path()))
                    remove(file.parent_path());
            }

    std::string names;
    for (const auto& [name, bytes] : assets) {
        if (const Path file = folder / name; !exists(file) || readFile(file) != bytes)
            writeFile(file, bytes);
        names += name + '\n';
    }
    // Written after the files, so a run that fails midway leaves the old list, and what it names
    // can still be cleared next time.
    writeFile(manifest, names);
}

std::string describeTextureMemory(const Bundle& assets) {
    std::map<std::string, double> texelsByOwner;
    for (const auto& [name, bytes] : assets) {
        pugi::xml_document document;
        if (name.ends_with(".xml") && document.load_string(bytes.c_str()))
            for (const auto& found : document.select_nodes("/atlas/page | /font")) {
                const pugi::xml_node page = found.node();
                // A font is the root element, so its parent is the document. A page's parent is
                // the atlas element, and its owner is the file's stem: textures/default.xml counts
                // for default.
                texelsByOwner[page.parent() == document ? "fonts" : Path(name).stem().string()] +=
                    page.attribute("width").as_double() * page.attribute("height").as_double();
            }
    }

    double texels = 0, bytes = 0;
    std::vector<std::string> shares;
    for (const auto& [owner, share] : texelsByOwner) {
        const auto atlas = std::ranges::find(atlasFolders, owner, &AtlasFolder::name);
        constexpr double mipmapsToo = 4.0 / 3; // they add a third
        texels += share;
        // Four bytes a texel. Fonts match no atlas folder and so count with mipmaps: a page of
        // 2048 x 2048 takes 16 MiB without them and about 21.3 MiB with them. The test for end
        // comes first, because end must not be dereferenced.
        bytes += 4 * share * (atlas == atlasFolders.end() || atlas->name == SHRUNK_ATLAS ? mipmapsToo : 1);
        shares.push_back(fmt::format("{} {:.2f}", owner, share / 1e6));
    }
    const double mebibytes = bytes / (1 << 20);
    std::string line =
        fmt::format("Textures: {:.1f} MiB, {:.2f} M texels ({})", mebibytes, texels / 1e6, fmt::join(shares, ", "));
    // Exactly at the limit still passes.
    if (mebibytes > textureMemoryLimit)
        throw Fault("the art and the fonts",
                    fmt::format("take more than {} MiB on the graphics card. {}", textureMemoryLimit, line));
    return line;
}

} // namespace tormalo::bake
