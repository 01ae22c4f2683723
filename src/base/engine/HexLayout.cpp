#include "base/engine/HexLayout.h"

#include "base/engine/HexCubeHelper.h"

namespace tormalo {

CubePos Layout::pixelToHex(Point pixel) const {
    const Point point = (pixel - origin) / size;
    const double x = orientation.b0 * point.x + orientation.b1 * point.y;
    const double z = orientation.b2 * point.x + orientation.b3 * point.y;
    // With y and z swapped, a pixel on the edge between two rows belongs to the lower one.
    const CubePos swapped = HexCubeHelper::getHexRound(x, z, -x - z);
    return {swapped.x, swapped.z, swapped.y};
}

int HexOddRHelper::directionLeftRightByPoints(CubePos source, CubePos target) {
    if (source == target)
        return DirectionConstants::NONE;
    const OffsetCoord from = fromCubePos(source);
    return fromCubePos(target).col < from.col + (from.row & 1) ? DirectionConstants::LEFT : DirectionConstants::RIGHT;
}

int HexOddQHelper::directionLeftRightByPoints(CubePos source, CubePos target) {
    if (source.x == target.x)
        return DirectionConstants::NONE;
    return target.x < source.x ? DirectionConstants::LEFT : DirectionConstants::RIGHT;
}

} // namespace tormalo
