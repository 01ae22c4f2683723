#pragma once
/// Distances, lines, rings and areas on an endless hex board. The rules rely on the order of the cells in every list.

#include "base/engine/HexCoordinates.h"

#include <array>
#include <vector>

namespace tormalo::HexCubeHelper {

/// The directions 0 to 5, anticlockwise: from the east between pointy cells, from the lower right between flat ones.
inline constexpr std::array<CubePos, 6> DIRECTIONS{
    {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};
inline constexpr int NO_DIRECTION = -1;

int getHexDistanceByCubePos(CubePos c1, CubePos c2);

CubePos getNeighbor(CubePos pos, int direction);

/// The direction from `center` to `neighborPos`, or `NO_DIRECTION` when the two do not touch.
int getNeighborFromPos(CubePos center, CubePos neighborPos);

/// The cell that contains a point. On an edge, z gives way first and x last.
CubePos getHexRound(double x, double y, double z);

/// The steps from `start` to `end`: without the one, with the other.
std::vector<CubePos> getLine(CubePos start, CubePos end);

/// All cells within `radius` steps, the centre among them, by x and then by y.
std::vector<CubePos> getArea(CubePos center, int radius);

/// The cells exactly `radius` steps away, anticlockwise and ending with the corner in direction 4. None for radius 0.
std::vector<CubePos> getRing(CubePos center, int radius);

} // namespace tormalo::HexCubeHelper
