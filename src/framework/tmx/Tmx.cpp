#include "framework/tmx/Tmx.h"

#include "framework/util/Xml.h"
#include "framework/util/Zlib.h"
#include "platform/Base64.h"

#include <fmt/core.h>

#include <algorithm>

namespace tormalo::tmx {
namespace {

constexpr int MAX_SIDE = 1024;
constexpr std::size_t BYTES_PER_CELL = 4;

int readSide(const XmlElement& map, std::string_view name) {
    const int side = map.get<int>(name);
    if (side < 1 || side > MAX_SIDE)
        map.fail(fmt::format("needs a {} from 1 to {}", name, MAX_SIDE));
    return side;
}

Tile readTile(const XmlElement& tile) {
    Tile read{.id = tile.get<int>("id")};
    if (const auto properties = tile.findChild("properties"))
        for (const XmlElement& property : properties->children("property"))
            read.properties[property.get<std::string>("name")] =
                property.find<std::string>("value").value_or(std::string(property.text()));
    return read;
}

Tileset readTileset(const XmlElement& tileset) {
    if (tileset.find<std::string>("source"))
        tileset.fail("must be embedded in the map");
    Tileset read{.name = tileset.get<std::string>("name"), .firstGid = tileset.get<int>("firstgid")};
    for (const XmlElement& tile : tileset.children("tile"))
        read.tiles.push_back(readTile(tile));
    return read;
}

std::string readBytes(const XmlElement& data, std::size_t cellCount) {
    const auto compression = data.find<std::string>("compression").value_or("");
    if (data.find<std::string>("encoding") != "base64" || (!compression.empty() && compression != "zlib"))
        data.fail("must be saved as Base64, plain or with zlib");
    auto bytes = decodeBase64(data.text());
    if (!bytes)
        data.fail("is not Base64");
    if (!compression.empty())
        bytes = zlibUncompress(*bytes, cellCount * BYTES_PER_CELL);
    if (!bytes || bytes->size() != cellCount * BYTES_PER_CELL)
        data.fail(fmt::format("does not hold the map's {} cells", cellCount));
    return *std::move(bytes);
}

Layer readLayer(const XmlElement& layer, int width, int height) {
    Layer read{.name = layer.get<std::string>("name"), .width = width, .height = height};
    read.cells.resize(static_cast<std::size_t>(width) * height);
    const std::string bytes = readBytes(layer.child("data"), read.cells.size());
    // The lowest byte comes first.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        read.cells[i / BYTES_PER_CELL] |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])}
                                          << (i % BYTES_PER_CELL * 8);
    return read;
}

template <class Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

std::uint32_t Layer::at(int col, int row) const {
    const bool isInside = col >= 0 && col < width && row >= 0 && row < height;
    return isInside ? cells[static_cast<std::size_t>(row) * width + col] : 0;
}

Map::Map(const XmlElement& map) : width(readSide(map, "width")), height(readSide(map, "height")) {
    for (const XmlElement& tileset : map.children("tileset"))
        tilesets.push_back(readTileset(tileset));
    for (const XmlElement& layer : map.children("layer"))
        layers.push_back(readLayer(layer, width, height));
}

const Tileset* Map::findTileset(std::string_view name) const {
    return findNamed(tilesets, name);
}

const Layer* Map::findLayer(std::string_view name) const {
    return findNamed(layers, name);
}

} // namespace tormalo::tmx
