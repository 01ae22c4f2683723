/*
 * Feeds small maps to tmx::Map as text and checks the cells, tilesets and fault messages that come
 * out. The same six cells are read from each layer format and must agree, and tilesets are read
 * both from inside the map and from files in a temporary folder. The last test covers the zlib and
 * Base64 helpers by themselves, which the fault test also uses to build its damaged layers.
 */
#include "framework/tmx/Tmx.h"

#include "framework/util/Xml.h"
#include "framework/util/Zlib.h"
#include "platform/Base64.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// A map of 3 by 2 cells, as the editor saves it in each of its layer formats. All hold 1, 0, 258, a 3 flipped across,
/// a 261 flipped down and on the diagonal, and 4000000.
constexpr std::string_view PLAIN = "AQAAAAAAAAAC\n  AQAAAwAAgAUBAGAACT0A";
constexpr std::string_view ZLIB = "eNpjZIAAJkYGBmYGhgZWRoYEBk5bBgAHpwE0";
constexpr std::string_view GZIP = "H4sIAAAAAAACA2NkgAAmRgYGZgaGBlZGhgQGTlsGAJ+C6B8YAAAA";
constexpr std::string_view ZSTD = "KLUv/QBowQAAAQAAAAAAAAACAQAAAwAAgAUBAGAACT0A";
// The editor keeps the flips in the top bits of a cell. 2147483651 is 2^31 + 3, the tile 3 flipped
// across, and 1610612997 is 2^30 + 2^29 + 261, the tile 261 flipped down and on the diagonal.
constexpr std::string_view CSV = "\n1,0,258,\n2147483651,1610612997,4000000\n";

const auto NODES = R"(<tileset firstgid="5" name="Nodes"><tile id="1"/>
    <tile id="3"><properties><property name="NodeType" value="Waypoint"/></properties></tile></tileset>)";

tmx::Map read(std::string_view content, int height = 2, const std::string& file = "Land.tmx") {
    return tmx::Map(
        XmlDocument(file, fmt::format(R"(<map width="3" height="{}" infinite="0">{}</map>)", height, content)).root());
}

// An empty compression is still written as an attribute, so the reader has to take it as none. The
// loop over the formats leaves the attribute out instead, and both must read alike.
std::string layer(std::string_view data, std::string_view compression, std::string_view encoding = "base64") {
    return fmt::format(R"(<layer name="Tiles"><data encoding="{}" compression="{}">{}</data></layer>)", encoding,
                       compression, data);
}

/// A tileset that does not say how many tiles it has has them all.
constexpr std::string_view LAND = R"(<tileset firstgid="1" name="Land"/>)";

TEST(Tmx, ReadsEveryLayerFormatOfTheEditorAlikeAndDropsTheFlipBits) {
    const tmx::Map original = read(fmt::format("{}{}", LAND, layer(PLAIN, "")));
    EXPECT_THAT(original.layers.at(0).cells, ElementsAre(1, 0, 258, 3, 261, 4000000));
    EXPECT_EQ(original.layers[0].at(2, 1), 4000000U);
    // A column beyond the width gives 0 and does not run on into the next row, where the cell at
    // index 3 holds a 3.
    EXPECT_EQ(original.layers[0].at(3, 0), 0U);
    for (const auto& [data, compression, encoding] :
         std::vector<std::tuple<std::string_view, std::string_view, std::string_view>>{
             {CSV, "", "csv"}, {ZLIB, "zlib", "base64"}, {GZIP, "gzip", "base64"}, {ZSTD, "zstd", "base64"}}) {
        const tmx::Map map =
            read(fmt::format(R"({}<layer name="Tiles"><data encoding="{}"{}>{}</data></layer>)", LAND, encoding,
                             compression.empty() ? "" : fmt::format(R"( compression="{}")", compression), data));
        EXPECT_EQ(map.layers.at(0).cells, original.layers[0].cells) << encoding << " " << compression;
    }
    EXPECT_EQ(original.findLayer("Tiles"), original.layers.data());
    EXPECT_EQ(original.findLayer("Deco"), nullptr);
}

TEST(Tmx, ReadsTheTilesOfEmbeddedAndSeparateTilesetsAlike) {
    const TempFolder folder;
    folder.write("palette/Nodes.tsx", fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>{})", NODES));
    // The first gid comes from the map's own element, so 9 wins over the 5 written in the file,
    // and the source is looked up from the map's folder. Tiles are kept in the order listed, which
    // puts the tile with id 3 at index 1.
    for (const auto& [tileset, firstGid] : std::vector<std::pair<std::string_view, int>>{
             {NODES, 5}, {R"(<tileset firstgid="9" source="palette/Nodes.tsx"/>)", 9}}) {
        const tmx::Map map = read(tileset, 2, folder.path() + "/Land.tmx");
        const tmx::Tileset& nodes = *map.findTileset("Nodes");
        EXPECT_EQ(nodes.firstGid, firstGid);
        EXPECT_EQ(nodes.tiles.at(1).id, 3);
        EXPECT_THAT(nodes.tiles.at(1).properties, ElementsAre(Pair("NodeType", "Waypoint")));
    }
}

TEST(Tmx, AFaultNamesItsFileAndElement) {
    const TempFolder folder;
    const std::string land = folder.path() + "/Land.tmx";
    folder.write("Ball.tsx", "<image/>");
    // A short text that unpacks to 1 MiB, where a map of six cells needs 6 * 4 = 24 bytes.
    const std::string bomb = encodeBase64(zlibCompress(std::string(1 << 20, '\0')));
    // Packed data must give exactly the map's bytes: too few, too many, a cut stream and a byte
    // after the end are all refused. The cut GZIP text keeps 36 characters, a multiple of 4, so it
    // is still whole Base64 and the fault lies in the stream. Cells count row by row, so index 4
    // is column 1, row 1. With a first gid of 1 and a tilecount of 2, the tile 3 is the first one
    // too many.
    for (const auto& [content, height, fault] : std::vector<std::tuple<std::string, int, std::string>>{
             {"", 0, "Land.tmx:1: <map> needs a height"},
             {"", 1 << 30, "Land.tmx:1: <map> needs a height"},
             {layer(CSV, "zlib", "csv"), 2, "Land.tmx:1: <data> must be saved as CSV, or as Base64"},
             {layer(PLAIN, "lz4"), 2, "Land.tmx:1: <data> must be saved as CSV"},
             {R"(<layer name="Tiles"><data><tile gid="1"/></data></layer>)", 2, "Land.tmx:1: <data> must be saved"},
             {layer("1,0,x,0,0,0", "", "csv"), 2, R"(Land.tmx:1: <data> holds "x", which is no tile)"},
             {layer("1,0,-1,0,0,0", "", "csv"), 2, R"(<data> holds "-1")"},
             {layer("1,0,0,0,0", "", "csv"), 2, "Land.tmx:1: <data> does not hold the map's 6 cells"},
             {layer("AQ*A", ""), 2, "Land.tmx:1: <data> is not Base64"},
             {layer(PLAIN, ""), 3, "Land.tmx:1: <data> does not hold the map's 9 cells"},
             {layer(PLAIN, "zlib"), 2, "<data> does not hold"},
             {layer(ZLIB, "gzip"), 2, "<data> does not hold"},
             {layer(GZIP.substr(0, 36), "gzip"), 2, "<data> does not hold"},
             {layer(ZSTD, "zstd"), 3, "<data> does not hold"},
             {layer(bomb, "zlib"), 2, "<data> does not hold"},
             {layer(encodeBase64(*decodeBase64(ZSTD) + "!"), "zstd"), 2, "<data> does not hold"},
             {R"(<tileset firstgid="1" source="Grass.tsx"/>)", 2,
              R"(Land.tmx:1: <tileset> names "Grass.tsx", which cannot be read)"},
             {R"(<tileset firstgid="1" source="Ball.tsx"/>)", 2, "Ball.tsx:1: <image> is not a <tileset>"},
             {layer("0,0,0,0,1,0", "", "csv"), 2,
              "Land.tmx:1: <layer> holds the tile 1 at column 1, row 1, which no tileset has"},
             {R"(<tileset firstgid="1" name="Land" tilecount="2"/>)" + layer("1,2,3,0,0,0", "", "csv"), 2,
              "<layer> holds the tile 3 at column 2, row 0"},
         })
        EXPECT_THAT(([&content = content, height = height, &land] { read(content, height, land); }),
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    EXPECT_THAT([] { tmx::Map(XmlDocument("Sea.tmx", R"(<map width="3" height="2" infinite="1"/>)").root()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Sea.tmx:1: <map> must not be infinite")));
}

TEST(Encoding, BytesOfAnyLengthSurviveZlibAndBase64) {
    // The lengths 0 to 4 meet every remainder of Base64's groups of three, and the bytes added are
    // 0, 85, 170 and 255. Uncompressing takes the exact size, so one byte more than announced
    // gives nullopt.
    for (std::string bytes; bytes.size() < 5; bytes += static_cast<char>(bytes.size() * 85)) {
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
        EXPECT_EQ(zlibUncompress(zlibCompress(bytes), bytes.size()), bytes);
        EXPECT_EQ(zlibUncompress(zlibCompress(bytes + "!"), bytes.size()), std::nullopt);
    }
}

} // namespace
} // namespace tormalo
