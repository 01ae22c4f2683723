/*
 * Tests whether a cell lies on the pitch or in a goal, turning cube positions into rows and
 * columns for the bounds.
 */
#include "game/gameplay/field/FootballFieldModel.h"

#include "base/engine/HexLayout.h"

namespace tormalo {

bool FootballFieldVO::contains(CubePos position) const {
    // At a width of 10, row 1 ends at column 8 and row 2 at column 9.
    return isOnPitch(HexOddRHelper::fromCubePos(position), fieldSize);
}

bool FootballFieldVO::isOutfield(CubePos position) const {
    return contains(position) && !isGoalForSide(position, SideEnum::LEFT) && !isGoalForSide(position, SideEnum::RIGHT);
}

bool FootballFieldVO::isGoalForSide(CubePos position, SideEnum side) const {
    return std::ranges::count(getGoalPosListForSide(side), position) > 0;
}

} // namespace tormalo
