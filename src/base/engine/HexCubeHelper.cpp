/*
 * Hex geometry on cube coordinates, whose sum stays 0 in each result when the input cells keep to
 * it.
 */
#include "base/engine/HexCubeHelper.h"

#include <algorithm>
#include <cmath>

namespace tormalo::HexCubeHelper {
namespace {

/// Moves a line's end off the edges between cells, so that a line along an edge always keeps to the same side.
constexpr double NUDGE = 0.000001;
constexpr int RING_CORNER = 4;

int roundHalfUp(double value) {
    // Halves go up for negative values too: -1.5 becomes -1, where std::round would give -2.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

int getHexDistanceByCubePos(CubePos c1, CubePos c2) {
    const CubePos way = c2 - c1;
    // A step changes two coordinates by 1 each, hence the half: from 0, 0, 0 to 2, -1, -1 is 4 / 2
    // = 2.
    return (std::abs(way.x) + std::abs(way.y) + std::abs(way.z)) / 2;
}

CubePos getNeighbor(CubePos pos, int direction) {
    // A negative direction turns into a huge index, so at() throws for it as well.
    return pos + DIRECTIONS.at(static_cast<std::size_t>(direction));
}

int getNeighborFromPos(CubePos center, CubePos neighborPos) {
    const auto found = std::ranges::find(DIRECTIONS, neighborPos - center);
    return found == DIRECTIONS.end() ? NO_DIRECTION : static_cast<int>(found - DIRECTIONS.begin());
}

CubePos getHexRound(double x, double y, double z) {
    CubePos cell{roundHalfUp(x), roundHalfUp(y), roundHalfUp(z)};
    const double errorX = std::abs(cell.x - x);
    const double errorY = std::abs(cell.y - y);
    const double errorZ = std::abs(cell.z - z);
    // Rounding each axis alone can break the zero sum, so the axis with the largest error is
    // derived from the others: 0.4, 0.3, -0.7 rounds to 0, 0, -1 and becomes 1, 0, -1.
    if (errorX > errorY && errorX > errorZ)
        cell.x = -cell.y - cell.z;
    else if (errorY > errorZ)
        cell.y = -cell.x - cell.z;
    else
        cell.z = -cell.x - cell.y;
    return cell;
}

std::vector<CubePos> getLine(CubePos start, CubePos end) {
    const int steps = getHexDistanceByCubePos(start, end);
    std::vector<CubePos> line;
    line.reserve(static_cast<std::size_t>(steps));
    // Starts at 1, so the line leaves out its start and includes its end; equal cells give an
    // empty line and no division by zero.
    for (int step = 1; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const auto between = [t](int from, double to) { return from * (1 - t) + to * t; };
        line.push_back(getHexRound(between(start.x, end.x + NUDGE), between(start.y, end.y + NUDGE),
                                   between(start.z, end.z - 2 * NUDGE)));
    }
    return line;
}

std::vector<CubePos> getArea(CubePos center, int radius) {
    std::vector<CubePos> area;
    // The limits on dy also keep the third coordinate within the radius: for radius 1 and dx 1, dy
    // runs from -1 to 0.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = std::max(-radius, -dx - radius); dy <= std::min(radius, -dx + radius); ++dy)
            area.push_back(center + CubePos{dx, dy, -dx - dy});
    return area;
}

std::vector<CubePos> getRing(CubePos center, int radius) {
    std::vector<CubePos> ring;
    // The walk moves before it stores, so this corner comes last; radius 0 yields no cells.
    CubePos cell = center + DIRECTIONS[RING_CORNER] * radius;
    for (const CubePos direction : DIRECTIONS) {
        for (int step = 0; step < radius; ++step) {
            cell = cell + direction;
            ring.push_back(cell);
        }
    }
    return ring;
}

} // namespace tormalo::HexCubeHelper
