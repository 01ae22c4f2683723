#include "framework/tmx/Tmx.h"

#include "framework/util/Xml.h"
#include "framework/util/Zlib.h"
#include "platform/Base64.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// Both hold 1, 0, 258 and a flipped 3.
constexpr std::string_view PLAIN = "AQAAAAAAAAAC\n  AQAAAwAAgA==";
constexpr std::string_view PACKED = "eJxjZIAAJkYGBmYGhgYAAMMAiA==";

tmx::Map read(std::string_view content, int height = 2) {
    return tmx::Map(
        XmlDocument("Land.tmx", fmt::format(R"(<map width="2" height="{}">{}</map>)", height, content)).root());
}

std::string layer(std::string_view data, std::string_view compression, std::string_view encoding = "base64") {
    return fmt::format(R"(<layer name="Tiles"><data encoding="{}" compression="{}">{}</data></layer>)", encoding,
                       compression, data);
}

TEST(Tmx, ReadsLayersWithAndWithoutZlib) {
    const tmx::Map map = read(layer(PLAIN, "") + layer(PACKED, "zlib"));
    ASSERT_EQ(map.layers.size(), 2U);
    for (const tmx::Layer& tiles : map.layers) {
        EXPECT_THAT(tiles.cells, ElementsAre(1, 0, 258, 0x80000003));
        EXPECT_EQ(tiles.at(0, 1), 258U);
        EXPECT_EQ(tiles.at(2, 0), 0U);
    }
    EXPECT_EQ(map.findLayer("Tiles"), map.layers.data());
    EXPECT_EQ(map.findLayer("Deco"), nullptr);
}

TEST(Tmx, ReadsThePropertiesOfTiles) {
    const tmx::Map map = read(R"(<tileset firstgid="5" name="Nodes"><tile id="1"/>
        <tile id="3"><properties><property name="NodeType" value="Waypoint"/></properties></tile></tileset>)");
    const tmx::Tileset& nodes = *map.findTileset("Nodes");
    EXPECT_EQ(nodes.firstGid + nodes.tiles.at(1).id, 8);
    EXPECT_THAT(nodes.tiles.at(1).properties, ElementsAre(Pair("NodeType", "Waypoint")));
}

TEST(Tmx, AFaultNamesItsFileAndElement) {
    const std::string bomb = encodeBase64(zlibCompress(std::string(1 << 20, '\0')));
    for (const auto& [content, height, fault] : std::vector<std::tuple<std::string, int, std::string>>{
             {"", 0, "<map> needs a height"},
             {"", 1 << 30, "<map> needs a height"},
             {R"(<tileset firstgid="1" source="Nodes.tsx"/>)", 2, "<tileset> must be embedded"},
             {layer("1,0,0,0", "", "csv"), 2, "<data> must be saved as Base64"},
             {layer(PACKED, "zstd"), 2, "<data> must be saved as Base64"},
             {layer("AQ*A", ""), 2, "<data> is not Base64"},
             {layer(PLAIN, ""), 3, "<data> does not hold the map's 6 cells"},
             {layer(PLAIN, "zlib"), 2, "<data> does not hold"},
             {layer(PACKED.substr(0, 24), "zlib"), 2, "<data> does not hold"},
             {layer(bomb, "zlib"), 2, "<data> does not hold"},
         })
        EXPECT_THAT(([&content = content, height = height] { read(content, height); }),
                    ThrowsMessage<std::runtime_error>(HasSubstr("Land.tmx:1: " + fault)));
}

TEST(Encoding, BytesOfAnyLengthSurviveZlibAndBase64) {
    for (std::string bytes; bytes.size() < 5; bytes += static_cast<char>(bytes.size() * 85)) {
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
        EXPECT_EQ(zlibUncompress(zlibCompress(bytes), bytes.size()), bytes);
        EXPECT_EQ(zlibUncompress(zlibCompress(bytes + "!"), bytes.size()), std::nullopt);
    }
}

} // namespace
} // namespace tormalo
