/// The whole way from content/ to the assets that the game loads.
#pragma once

#include "bake/Cache.h"

#include <array>

namespace tormalo::bake {

struct AtlasFolder {
    const char* name;        ///< of the atlas, and of its folder of sheets in content/art
    const char* destination; ///< its folder among the assets
};

constexpr std::array<AtlasFolder, 3> atlasFolders{
    {{"default", "textures"}, {"player", "textures"}, {"builtin", "builtin"}}};

/// What the pages of the atlases and fonts may take on the graphics card at the sharpest, in MiB.
constexpr double textureMemoryLimit = 128;

/// Every asset, by its path in the assets folder. Throws a Fault for a faulty source.
Bundle bakeContent(const Path& content, const Cache& cache);

/// Brings the folder up to date: writes what differs, deletes what an earlier bake wrote and this one did not, and
/// lists the files in manifest.txt.
void writeAssets(const Bundle& assets, const Path& folder);

/// A line on the memory that the pages of the atlases and fonts take on the graphics card at the sharpest, as the game
/// holds them: fonts and mipmapped atlases with their mipmaps. Throws a Fault past the limit.
std::string describeTextureMemory(const Bundle& assets);

} // namespace tormalo::bake
