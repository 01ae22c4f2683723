#pragma once
/// Reads the tile layers and tilesets of a map as the Tiled editor saves it.

#include "framework/util/Strings.h"

#include <cstdint>

namespace tormalo {

class XmlElement;

namespace tmx {

struct Tile {
    int id = 0; ///< Counted from 0 within its tileset.
    StringMap<std::string> properties;
};

struct Tileset {
    std::string name;
    int firstGid = 1; ///< What a layer holds for the tile with id 0.
    std::optional<int> tileCount;
    std::vector<Tile> tiles; ///< Only those about which the map has something to say.
};

/// A cell holds the global id of its tile, or 0 when it is empty. Tiles are drawn as the palette has them, so a tile
/// that was flipped or turned in the editor is read without its flip bits.
struct Layer {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> cells; ///< Row by row from the top.

    /// 0 outside the map.
    std::uint32_t at(int col, int row) const;
};

struct Map {
    /// Throws when the map is faulty, also when a layer holds a tile that no tileset has. Layers may be saved as CSV,
    /// or as Base64, plain or packed with zlib, gzip or zstd. A tileset may be a file of its own, named relative to the
    /// map's document.
    explicit Map(const XmlElement& map);

    int width;
    int height;
    std::vector<Tileset> tilesets;
    std::vector<Layer> layers;

    /// The first of that name, or null.
    const Tileset* findTileset(std::string_view name) const;
    const Layer* findLayer(std::string_view name) const;
};

} // namespace tmx
} // namespace tormalo
