/*
 * Pins down the hex geometry that the board and the map rely on: rounding to a cell, lines, areas,
 * rings, neighbours, and the way between offset cells, cubes and pixels. One board has shifted
 * rows, the other shifted columns, and several tests run the same checks on both. Much of it fixes
 * choices that could have gone another way, such as ties on an edge or the order of a list, since
 * callers may depend on them.
 */
#include "base/engine/HexCubeHelper.h"
#include "base/engine/Transformation.h"

#include <gmock/gmock.h>

namespace tormalo {
namespace {

using namespace HexCubeHelper;
using testing::IsEmpty;
using Cells = std::vector<OffsetCoord>;
using Cubes = std::vector<CubePos>;

const HexOddRTransformation MATCH(83, 97, {48, 48});
const HexOddQTransformation SAGA(122, 50, {62, 28});

RealArray2dGridComponent pitch() {
    RealArray2dGridComponent grid(10, 7, 1);
    // The odd rows lie half a cell to the right and lose their last cell, which leaves 10 × 7 - 3
    // = 67 cells.
    for (const int row : {1, 3, 5})
        grid.shortenRow(row);
    return grid;
}

TEST(HexCubes, RoundingSettlesEdgesOneWay) {
    // The expected values fit halves that round up and, if the sum is then not 0, a correction of
    // the coordinate that moved most, the later one on a tie. So {0, -0.5, 0.5} becomes 0, 0, 1,
    // and z is corrected back to 0.
    EXPECT_EQ(getHexRound(0.5, -0.25, -0.25), (CubePos{0, 0, 0}));
    EXPECT_EQ(getHexRound(0.5, -0.5, 0), (CubePos{1, -1, 0}));
    EXPECT_EQ(getHexRound(-0.5, 0.5, 0), (CubePos{0, 0, 0}));
    EXPECT_EQ(getHexRound(0, -0.5, 0.5), (CubePos{0, 0, 0}));

    const Layout plain{{1, 0, 0, 1, 1, 0, 0, 1}, {1, 1}};
    EXPECT_EQ(plain.pixelToHex({0.5, 0}), (CubePos{1, -1, 0}));
    EXPECT_EQ(plain.pixelToHex({0, 0.5}), (CubePos{0, -1, 1}));
}

TEST(HexCubes, ALineAlongAnEdgeKeepsToOneSide) {
    EXPECT_EQ(getLine({}, {2, -2, 0}), (Cubes{{1, -1, 0}, {2, -2, 0}}));
    // The middle of this line, {0.5, 0.5, -1}, lies exactly between two cells. The tie rule for
    // rounding picks {1, 0, -1}, so the path is the same every time.
    EXPECT_EQ(getLine({}, {1, 1, -2}), (Cubes{{1, 0, -1}, {1, 1, -2}}));
    EXPECT_EQ(getLine({}, {-1, -1, 2}), (Cubes{{0, -1, 1}, {-1, -1, 2}}));
}

TEST(HexCubes, EveryLineGoesFromNeighbourToNeighbourToItsEnd) {
    // The 91 cells within five steps, each paired with each, including a cell with itself, whose
    // line is empty.
    const Cubes cells = getArea({3, -6, 3}, 5);
    for (const CubePos start : cells) {
        for (const CubePos end : cells) {
            const Cubes line = getLine(start, end);
            // The start is not part of a line, so its length equals the distance.
            ASSERT_EQ(std::ssize(line), getHexDistanceByCubePos(start, end));
            CubePos reached = start;
            for (const CubePos step : line)
                ASSERT_NE(getNeighborFromPos(std::exchange(reached, step), step), NO_DIRECTION);
            ASSERT_EQ(reached, end);
        }
    }
    EXPECT_EQ(getNeighborFromPos({}, {}), NO_DIRECTION);
    EXPECT_EQ(getNeighborFromPos({}, {0, -1, 1}), 5);
}

TEST(HexBoards, AreasRingsAndNeighboursComeInTheirFixedOrders) {
    const auto& to = DIRECTIONS;
    EXPECT_EQ(getArea({}, 1), (Cubes{to[4], to[3], to[5], {}, to[2], to[0], to[1]}));
    EXPECT_EQ(getArea({}, 3).size(), 37U);
    EXPECT_THAT(getArea({}, -1), IsEmpty());
    EXPECT_THAT(getRing({}, 0), IsEmpty());

    EXPECT_EQ(MATCH.convertListFromCubePos(MATCH.getRingInCube(MATCH.toCubePos({3, 2}), 1)),
              (Cells{{3, 3}, {4, 2}, {3, 1}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(MATCH.getNeighborList({3, 3}), (Cells{{4, 3}, {4, 2}, {3, 2}, {2, 3}, {3, 4}, {4, 4}}));
    // The directions come in the same order for each column, but their offsets depend on the
    // shift: the first neighbour is one column on in the same row from column 2, and one row lower
    // from column 3.
    EXPECT_EQ(SAGA.getNeighborList({2, 3}), (Cells{{3, 3}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 4}}));
    EXPECT_EQ(SAGA.getNeighborList({3, 3}), (Cells{{4, 4}, {4, 3}, {3, 2}, {2, 3}, {2, 4}, {3, 4}}));

    std::vector<int> distances;
    for (const CubePos cell : MATCH.getRingWithThicknessInCube({}, 2, 1))
        distances.push_back(getHexDistanceByCubePos({}, cell));
    EXPECT_TRUE(std::ranges::is_sorted(distances));
    EXPECT_EQ(std::ranges::count(distances, 2), 12);
    // Radius 2 with a thickness of 1 gives the rings at 2 and 3, which is 12 + 18 = 30 cells, the
    // inner ring first.
    EXPECT_EQ(distances.size(), 30U);
}

TEST(HexBoards, AGridLeavesOutTheCellsThatItLacks) {
    auto grid = pitch();
    EXPECT_EQ(MATCH.getNeighborList({0, 0}, &grid), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(MATCH.convertListFromCubePos(MATCH.getAreaInCube({}, 1, &grid)), (Cells{{0, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(MATCH.convertListFromCubePos(MATCH.getRingInCube({}, 1, &grid)), (Cells{{0, 1}, {1, 0}}));

    grid.setInt(9, 1, 5);
    grid.setInt(9, 0, 0);
    // Writing to a cell that the shortened row lacks changes nothing, whereas the 0 written to {9,
    // 0} leaves that cell part of the board.
    EXPECT_EQ(grid.getInt(9, 1), IIntGridComponent::NO_CELL);
    EXPECT_EQ(MATCH.getAreaInCube({}, 20, &grid).size(), 67U) << "a bare cell is still a cell";
}

TEST(HexBoards, CellsHaveTheirCubesAndPixels) {
    EXPECT_EQ(MATCH.toCubePos({3, 2}), (CubePos{2, -4, 2}));
    // Rows above the board need the halving to go downwards: row -1 counts as a shift of -1, which
    // gives x = 0 + 1 = 1. Cutting towards zero would give 0 and tear the board apart at its upper
    // edge.
    EXPECT_EQ(MATCH.toCubePos({0, -1}), (CubePos{1, 0, -1}));
    EXPECT_EQ(SAGA.toCubePos({2, -3}), (CubePos{2, 2, -4}));
    EXPECT_EQ(SAGA.toCubePos({-1, -1}), (CubePos{-1, 1, 0}));

    // The spacing follows from the radius of 48 and not from the tile width of 83: 48 × √3 is
    // about 83.14, and half of that is the shift of an odd row.
    EXPECT_NEAR(MATCH.gridToPixel({0, 1}).x, 41.57, 0.01);
    EXPECT_NEAR(MATCH.gridToPixel({9, 6}).x, 748.25, 0.01);
    EXPECT_EQ(MATCH.gridToPixel({9, 6}).y, 432);
    EXPECT_EQ(SAGA.gridToPixel({1, 2}).x, 93);
    EXPECT_NEAR(SAGA.gridToPixel({1, 2}).y, 121.24, 0.01);

    EXPECT_EQ(MATCH.pixelToGrid({83, 48.5}), (OffsetCoord{0, 0}));
    EXPECT_EQ(MATCH.pixelToGrid({84, 48.5}), (OffsetCoord{1, 0}));
    // The corner of a tile's box lies outside its hexagon and belongs to the diagonal neighbour.
    EXPECT_EQ(MATCH.pixelToGrid({0, 0}), (OffsetCoord{-1, -1}));
    EXPECT_EQ(SAGA.pixelWidthToGridWidth(960), 9);
    EXPECT_EQ(SAGA.pixelHeightToGridWidth(640), 18);
}

TEST(HexBoards, EveryCellSurvivesTheRoundTrips) {
    using Board = std::pair<const IHexTransformation&, Point>;
    for (const auto& [board, tileSize] : {Board{MATCH, {83, 97}}, Board{SAGA, {122, 50}}}) {
        // Starting below zero brings in negative odd rows and columns, where a wrong halving would
        // show.
        for (int row = -3; row < 10; ++row) {
            for (int col = -3; col < 13; ++col) {
                const OffsetCoord cell{col, row};
                const CubePos cube = board.toCubePos(cell);
                ASSERT_EQ(cube.x + cube.y + cube.z, 0);
                ASSERT_EQ(board.fromCubePos(cube), cell);
                // The centre of the tile and four points near the middles of its box's sides. The
                // box's corners are left out because they belong to other cells.
                for (const Point share : {Point{0.5, 0.5}, {0.1, 0.5}, {0.9, 0.5}, {0.5, 0.1}, {0.5, 0.9}})
                    ASSERT_EQ(board.pixelToGrid(board.worldToPixel(cube) + tileSize * share), cell);
            }
        }
    }
}

TEST(HexBoards, FacingsFollowTheShiftOfTheRows) {
    const auto facing = [](OffsetCoord from, OffsetCoord to) {
        return MATCH.directionByPoints(MATCH.toCubePos(from), MATCH.toCubePos(to));
    };
    // Row 3 is shifted to the right, so going down from {4, 2} to {4, 3} faces right and the way
    // back faces left, though the column stays the same.
    EXPECT_EQ((std::vector{facing({4, 2}, {4, 3}), facing({4, 3}, {4, 2}), facing({4, 3}, {5, 3}),
                           facing({4, 3}, {3, 3}), facing({4, 3}, {4, 3})}),
              (std::vector{1, -1, 1, -1, 0}));

    const auto facingsOf = [](const IHexTransformation& board) {
        std::vector<int> facings;
        // The first entry of each list is for no direction at all. On the board of shifted columns
        // directions 2 and 5 run straight up and down and face neither side.
        for (int direction = NO_DIRECTION; direction < 6; ++direction)
            facings.push_back(board.directionLeftRightByHexDirection(direction));
        return facings;
    };
    EXPECT_EQ(facingsOf(MATCH), (std::vector{0, 1, 1, -1, -1, -1, 1}));
    EXPECT_EQ(facingsOf(SAGA), (std::vector{0, 1, 1, 0, -1, -1, 0}));
}

} // namespace
} // namespace tormalo
