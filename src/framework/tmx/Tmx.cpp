/*
 * Loads a tile map and refuses one whose parts do not fit together. The constructor of `Map` reads
 * the sides, then the tilesets, then the layers, since a layer's cell count is checked against the
 * sides and its tiles against the tilesets. Cell data goes through `readCells` to the CSV or the
 * Base64 reader, the latter unpacking it where needed, and `readLayer` strips the flip bits. After
 * that a cell is 0 when empty, or else the id of a tile that a tileset covers.
 */
#include "framework/tmx/Tmx.h"

#include "framework/util/Xml.h"
#include "platform/Base64.h"
#include "platform/Files.h"

#include <fmt/core.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <utility>

namespace tormalo::tmx {
namespace {

// This bounds the memory too: 1024 by 1024 cells of 4 bytes are 4 MiB for a layer.
constexpr int MAX_SIDE = 1024;
constexpr std::size_t BYTES_PER_CELL = 4;
/// Flipped across, flipped down, flipped on the diagonal, and turned by 120 degrees on a hex map.
constexpr std::uint32_t FLIP_BITS = 0xf0000000;
constexpr std::string_view FORMATS = "must be saved as CSV, or as Base64 plain or with zlib, gzip or zstd";

int readSide(const XmlElement& map, std::string_view name) {
    const int side = map.get<int>(name);
    if (side < 1 || side > MAX_SIDE)
        map.fail(fmt::format("needs a {} from 1 to {}", name, MAX_SIDE));
    return side;
}

Tile readTile(const XmlElement& tile) {
    Tile read{.id = tile.get<int>("id")};
    // A property's value may stand as the element's text instead of in the attribute. Of two
    // properties with one name the later wins.
    if (const auto properties = tile.findChild("properties"))
        for (const XmlElement& property : properties->children("property"))
            read.properties[property.get<std::string>("name")] =
                property.find<std::string>("value").value_or(std::string(property.text()));
    return read;
}

Tileset readTiles(const XmlElement& tileset, int firstGid) {
    // `tiles` holds just the tiles that have an element of their own, so it may be shorter than
    // the tile count.
    Tileset read{
        .name = tileset.get<std::string>("name"), .firstGid = firstGid, .tileCount = tileset.find<int>("tilecount")};
    for (const XmlElement& tile : tileset.children("tile"))
        read.tiles.push_back(readTile(tile));
    return read;
}

/// The editor saves the path of a tileset of its own relative to the map.
Tileset readTileset(const XmlElement& tileset) {
    // The first id is taken from the map's element even when the tiles are in a file of their own.
    const int firstGid = tileset.get<int>("firstgid");
    const auto source = tileset.find<std::string>("source");
    if (!source)
        return readTiles(tileset, firstGid);
    const std::string file = (std::filesystem::path(tileset.source()).parent_path() / *source).string();
    std::string text;
    try {
        text = readFile(file);
    } catch (const std::runtime_error&) {
        // Reported at the map's element, because that is where the path is written.
        tileset.fail(fmt::format("names \"{}\", which cannot be read", *source));
    }
    const XmlDocument document(file, std::move(text));
    if (document.root().name() != "tileset")
        document.root().fail("is not a <tileset>");
    // A `source` in the tileset's own file is not followed, so one file cannot lead on to another.
    return readTiles(document.root(), firstGid);
}

/// None unless the stream unpacks whole to exactly `size` bytes; a small stream can hold a great many.
std::optional<std::string> inflateStream(std::string_view stream, int windowBits, std::size_t size) {
    // The spare byte shows up a stream that holds too much.
    std::string bytes(size + 1, '\0');
    // The zeroed members make zlib use its own allocator.
    z_stream unpacking{};
    if (inflateInit2(&unpacking, windowBits) != Z_OK)
        throw std::bad_alloc();
    // zlib declares its input without const but only reads it.
    unpacking.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    unpacking.avail_in = static_cast<uInt>(stream.size());
    unpacking.next_out = reinterpret_cast<Bytef*>(bytes.data());
    unpacking.avail_out = static_cast<uInt>(bytes.size());
    // For a map of 2 by 2 cells `size` is 16 and the buffer 17. A longer stream either does not
    // reach its end or brings `total_out` to 17, a shorter one stays below 16, and input left over
    // means that something follows the stream.
    const bool isWhole =
        inflate(&unpacking, Z_FINISH) == Z_STREAM_END && unpacking.avail_in == 0 && unpacking.total_out == size;
    // Frees zlib's state ahead of both returns.
    inflateEnd(&unpacking);
    if (!isWhole)
        return std::nullopt;
    bytes.pop_back();
    return bytes;
}

std::optional<std::string> unzstd(std::string_view stream, std::size_t size) {
    std::string bytes(size + 1, '\0');
    // Too much data gives either an error or, through the spare byte, a count above `size`.
    const std::size_t written = ZSTD_decompress(bytes.data(), bytes.size(), stream.data(), stream.size());
    if (ZSTD_isError(written) || written != size)
        return std::nullopt;
    bytes.pop_back();
    return bytes;
}

std::optional<std::string> unpack(std::string_view bytes, std::string_view compression, std::size_t size) {
    // Plain bytes are not measured here; `readBase64` compares their size afterwards.
    if (compression.empty())
        return std::string(bytes);
    if (compression == "zstd")
        return unzstd(bytes, size);
    // zlib takes 16 added to the window bits as a request for a gzip header; without it a zlib
    // header is expected.
    constexpr int GZIP_HEADER = 16;
    return inflateStream(bytes, compression == "gzip" ? MAX_WBITS + GZIP_HEADER : MAX_WBITS, size);
}

std::vector<std::uint32_t> readCsv(const XmlElement& data, std::size_t cellCount) {
    std::vector<std::uint32_t> cells;
    for (const std::string_view written : split(data.text(), ',')) {
        // Unsigned, because the flip bits reach up to the highest one. Trimming allows for line
        // breaks between the rows.
        const auto cell = parseNumber<std::uint32_t>(trimmed(written));
        if (!cell)
            data.fail(fmt::format("holds \"{}\", which is no tile", trimmed(written)));
        cells.push_back(*cell);
    }
    if (cells.size() != cellCount)
        data.fail(fmt::format("does not hold the map's {} cells", cellCount));
    return cells;
}

std::vector<std::uint32_t> readBase64(const XmlElement& data, std::string_view compression, std::size_t cellCount) {
    const std::size_t size = cellCount * BYTES_PER_CELL;
    const auto packed = decodeBase64(data.text());
    if (!packed)
        data.fail("is not Base64");
    const auto bytes = unpack(*packed, compression, size);
    if (!bytes || bytes->size() != size)
        data.fail(fmt::format("does not hold the map's {} cells", cellCount));
    // The lowest byte comes first.
    std::vector<std::uint32_t> cells(cellCount);
    // Shifting makes the result independent of the machine's byte order: the bytes 5, 1, 0, 0 give
    // 5 + 256 = 261. The step through an unsigned byte keeps values from 128 up from turning
    // negative where char is signed.
    for (std::size_t i = 0; i < size; ++i)
        cells[i / BYTES_PER_CELL] |= std::uint32_t{static_cast<std::uint8_t>((*bytes)[i])} << (i % BYTES_PER_CELL * 8);
    return cells;
}

std::vector<std::uint32_t> readCells(const XmlElement& data, std::size_t cellCount) {
    const auto encoding = data.find<std::string>("encoding").value_or("");
    const auto compression = data.find<std::string>("compression").value_or("");
    if (encoding == "csv" && compression.empty())
        return readCsv(data, cellCount);
    if (encoding == "base64" &&
        (compression.empty() || compression == "zlib" || compression == "gzip" || compression == "zstd"))
        return readBase64(data, compression, cellCount);
    // Also reached by CSV with a compression and by data that names no encoding.
    data.fail(FORMATS);
}

/// A tile belongs to the tileset with the highest first id up to its own; one that does not say how many it has has
/// them all.
bool isInTilesets(std::uint32_t gid, const std::vector<Tileset>& tilesets) {
    const Tileset* owner = nullptr;
    for (const Tileset& tileset : tilesets)
        if (std::cmp_less_equal(tileset.firstGid, gid) && (!owner || tileset.firstGid > owner->firstGid))
            owner = &tileset;
    // Ids may have gaps: if one tileset starts at 1 with 10 tiles and the next at 50, tile 20
    // falls to the first, but 20 is not below 11, so no tileset has it.
    return owner && (!owner->tileCount || std::cmp_less(gid, owner->firstGid + *owner->tileCount));
}

Layer readLayer(const XmlElement& layer, int width, int height, const std::vector<Tileset>& tilesets) {
    Layer read{.name = layer.get<std::string>("name"), .width = width, .height = height};
    read.cells = readCells(layer.child("data"), static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < read.cells.size(); ++i) {
        std::uint32_t& cell = read.cells[i];
        // The flips are dropped, so 0x80000005 becomes 5. This has to precede the check, which
        // compares bare ids.
        cell &= ~FLIP_BITS;
        if (cell != 0 && !isInTilesets(cell, tilesets))
            layer.fail(fmt::format("holds the tile {} at column {}, row {}, which no tileset has", cell,
                                   i % static_cast<std::size_t>(width), i / static_cast<std::size_t>(width)));
    }
    return read;
}

template <class Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    // Of equal names the first wins. The pointer leads into the list and is good only while the
    // list stays unchanged.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

std::uint32_t Layer::at(int col, int row) const {
    // Cells lie row by row: with a width of 10, column 3 of row 2 is cell 23. A place outside the
    // map reads as 0, just like an empty cell.
    const bool isInside = col >= 0 && col < width && row >= 0 && row < height;
    return isInside ? cells[static_cast<std::size_t>(row) * width + col] : 0;
}

Map::Map(const XmlElement& map) : width(readSide(map, "width")), height(readSide(map, "height")) {
    // An infinite map keeps its cells in chunks around the origin, which a board of fixed size has no use for.
    if (map.find<int>("infinite").value_or(0) != 0)
        map.fail("must not be infinite");
    for (const XmlElement& tileset : map.children("tileset"))
        tilesets.push_back(readTileset(tileset));
    for (const XmlElement& layer : map.children("layer"))
        layers.push_back(readLayer(layer, width, height, tilesets));
}

const Tileset* Map::findTileset(std::string_view name) const {
    return findNamed(tilesets, name);
}

const Layer* Map::findLayer(std::string_view name) const {
    return findNamed(layers, name);
}

} // namespace tormalo::tmx
