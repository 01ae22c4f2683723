/*
 * Answers questions about neighbours, rings and areas in cube coordinates, where a step in a given
 * direction is the same sum on every cell, and converts to offset cells where those are wanted.
 * The conversions and directionByPoints come from the derived class, so the code serves both
 * layouts. Results pass through keepOnGrid, which leaves their order alone.
 */
#include "base/engine/Transformation.h"

#include "base/engine/HexCubeHelper.h"

namespace tormalo {

IHexTransformation::Cubes IHexTransformation::convertListToCubePos(const Cells& cells) const {
    // The list gets its full size first, because transform writes into existing elements; each
    // result keeps the index of its source.
    Cubes cubes(cells.size());
    std::ranges::transform(cells, cubes.begin(), [this](OffsetCoord cell) { return toCubePos(cell); });
    return cubes;
}

IHexTransformation::Cells IHexTransformation::convertListFromCubePos(const Cubes& cubes) const {
    Cells cells(cubes.size());
    std::ranges::transform(cubes, cells.begin(), [this](CubePos cube) { return fromCubePos(cube); });
    return cells;
}

IHexTransformation::Cells IHexTransformation::getNeighborList(OffsetCoord cell, const IIntGridComponent* grid) const {
    Cubes neighbors;
    // In offset cells the same direction depends on the row. With pointy cells, direction 2 leads
    // from column 2, row 2 to column 1, row 1, but from column 2, row 1 to column 2, row 0.
    for (const CubePos direction : HexCubeHelper::DIRECTIONS)
        neighbors.push_back(toCubePos(cell) + direction);
    return convertListFromCubePos(keepOnGrid(std::move(neighbors), grid));
}

IHexTransformation::Cubes IHexTransformation::getRingInCube(CubePos cube, int radius,
                                                            const IIntGridComponent* grid) const {
    return keepOnGrid(HexCubeHelper::getRing(cube, radius), grid);
}

IHexTransformation::Cubes IHexTransformation::getAreaInCube(CubePos cube, int radius,
                                                            const IIntGridComponent* grid) const {
    return keepOnGrid(HexCubeHelper::getArea(cube, radius), grid);
}

IHexTransformation::Cubes IHexTransformation::getRingWithThicknessInCube(CubePos cube, int radius, int thickness,
                                                                         const IIntGridComponent* grid) const {
    Cubes rings;
    // A thickness of 0 still gives one ring. Radius 2 with thickness 1 gives 12 and 18 cells when
    // no grid is set.
    for (int layer = 0; layer <= thickness; ++layer) {
        const Cubes ring = getRingInCube(cube, radius + layer, grid);
        rings.insert(rings.end(), ring.begin(), ring.end());
    }
    return rings;
}

int IHexTransformation::directionLeftRightByHexDirection(int direction) const {
    // NO_DIRECTION ends here too, before it could index the directions.
    if (direction < 0 || direction >= std::ssize(HexCubeHelper::DIRECTIONS))
        return DirectionConstants::NONE;
    // With flat cells, directions 2 and 5 stay in the column and give NONE.
    return directionByPoints({}, HexCubeHelper::getNeighbor({}, direction));
}

IHexTransformation::Cubes IHexTransformation::keepOnGrid(Cubes cubes, const IIntGridComponent* grid) const {
    // Without a grid the list goes back whole, cells outside the board included.
    if (grid)
        std::erase_if(cubes, [&](CubePos cube) { return !grid->containsPoint(fromCubePos(cube)); });
    return cubes;
}

} // namespace tormalo
