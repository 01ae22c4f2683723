/*
 * Builds small Tiled maps as text and checks what parseSagamap() makes of them: the ordered nodes
 * with their waypoints, the decorations and the ground. Flawed variants must fail with a message
 * that names the file and the fault.
 */
#include "game/gameplay/sagamap/SagamapModel.h"

#include "framework/util/Xml.h"
#include "platform/Base64.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The ids of the trail's tileset, whose first tile has the id 1.
constexpr std::uint32_t S = 1, N = 2, E = 3, W = 4;

/// A map of four columns and three rows, as Tiled saves it.
std::string map(const std::array<std::uint32_t, 12>& trail, std::string_view tileset = "Nodes") {
    const auto layer = [](std::string_view name, const std::array<std::uint32_t, 12>& cells) {
        std::string bytes;
        // Each cell becomes four bytes, the lowest first, as Tiled's base64 layers have them: 22
        // is written as 22, 0, 0, 0.
        for (const std::uint32_t cell : cells)
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<char>((cell >> shift) & 0xFF));
        return fmt::format(R"(<layer name="{}"><data encoding="base64">{}</data></layer>)", name, encodeBase64(bytes));
    };
    std::string tiles;
    // Ids within a tileset count from 0; a layer holds them plus firstgid, so that the waypoint's
    // 3 appears as W = 4. A 0 in a layer is an empty cell.
    for (const auto& [id, type] : {std::pair{0, "StartNode"}, {1, "Node"}, {2, "EndNode"}, {3, "Waypoint"}})
        tiles += fmt::format(R"(<tile id="{}"><properties><property name="NodeType" value="{}"/></properties></tile>)",
                             id, type);
    // Cells run row by row, so index 11 of the decorations is column 3, row 2. The parameter
    // renames only the tileset; the trail's layer is still called "Nodes".
    return fmt::format(R"(<map width="4" height="3"><tileset firstgid="1" name="{}">{}</tileset>{}{}{}</map>)", tileset,
                       tiles, layer("Tiles", {22, 23, 24, 22, 22, 22, 22, 22, 0, 22, 22, 22}),
                       layer("Deco", {0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 27}), layer("Nodes", trail));
}

SagamapVO parse(const std::string& text, int games) {
    return parseSagamap(XmlDocument("HistoryEvent_9.tmx", text).root(), games);
}

// Odd columns lie half a row lower, so (0, 0), (1, 0), (2, 0), (3, 0) and (3, 1) follow each other.
constexpr std::array<std::uint32_t, 12> TRAIL{S, W, N, W, 0, 0, 0, E, 0, 0, 0, 0};

TEST(Sagamap, FollowsTheTrailFromTheStartAndKeepsGroundAndDecorations) {
    const SagamapVO sagamap = parse(map(TRAIL), 3);
    ASSERT_EQ(sagamap.nodes.size(), 3U);
    EXPECT_EQ(sagamap.nodes[0], (SagamapNode{{0, 0}, {}}));
    // A node holds the waypoints that lead to it from the one before, so the start above has none.
    EXPECT_EQ(sagamap.nodes[1], (SagamapNode{{2, 0}, {{1, 0}}}));
    EXPECT_EQ(sagamap.nodes[2], (SagamapNode{{3, 1}, {{3, 0}}}));
    EXPECT_THAT(sagamap.deco, ElementsAre(SagamapDeco{{3, 0}, 25}, SagamapDeco{{3, 2}, 27}));
    EXPECT_EQ(sagamap.filledTiles.getInt(1, 0), 23);
    EXPECT_EQ(sagamap.filledTiles.getInt(0, 2), 0);
}

TEST(Sagamap, NamesTheFileAndTheFaultOfABadMap) {
    // Three nodes remain in it, matching the number of games, so that the gap at column 2 is what
    // must be reported.
    const std::array<std::uint32_t, 12> broken{S, W, 0, N, 0, 0, 0, E, 0, 0, 0, 0};
    const std::array<std::uint32_t, 12> withoutStart{N, W, N, W, 0, 0, 0, E, 0, 0, 0, 0};
    for (const auto& [text, games, fault] : std::initializer_list<std::tuple<std::string, int, std::string_view>>{
             {map(TRAIL), 4, "has 3 nodes for 4 games"},
             {map(broken), 3, "breaks off at column 1, row 0"},
             {map(withoutStart), 3, "has no start node"},
             {map(TRAIL, "Ground"), 3, "lacks the tileset \"Nodes\""},
         }) {
        // ThrowsMessage calls what it is given, so the parse is wrapped and runs inside the
        // assertion.
        const auto parseMap = [&text = text, games = games] { parse(text, games); };
        EXPECT_THAT(parseMap,
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("HistoryEvent_9.tmx"), HasSubstr(fault))))
            << fault;
    }
}

} // namespace
} // namespace tormalo
