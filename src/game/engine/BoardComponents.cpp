/*
 * Scans a list of cells once for the one with the fewest hex steps to a target.
 */
#include "game/engine/BoardComponents.h"

#include "base/engine/HexCubeHelper.h"

#include <limits>

namespace tormalo {

std::optional<CubePos> nearestCell(const std::vector<CubePos>& cells, CubePos target, int nearEnough) {
    std::optional<CubePos> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const CubePos cell : cells) {
        const int distance = HexCubeHelper::getHexDistanceByCubePos(cell, target);
        if (distance >= nearestDistance)
            continue;
        nearest = cell;
        nearestDistance = distance;
        // With distances 3, 1, 0 and `nearEnough` 1, the second cell is returned and the third is
        // never looked at.
        if (distance == nearEnough)
            break;
    }
    return nearest;
}

} // namespace tormalo
