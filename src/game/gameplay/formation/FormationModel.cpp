/*
 * Derives the right side's start cells from the left side's once, keeping the order of the
 * players.
 */
#include "game/gameplay/formation/FormationModel.h"

#include "game/gameplay/field/FootballFieldModel.h"

namespace tormalo {

FormationVO::FormationVO(int id, CellRect fieldSize, std::vector<OffsetCoord> playerPositions)
    : definitionId(id), left_(std::move(playerPositions)) {
    // At width 10 and height 7, column 2 of row 1 becomes column 6 of row 5.
    for (const OffsetCoord cell : left_)
        right_.push_back({mirroredOnPitch(cell, fieldSize).col, fieldSize.height - 1 - cell.row});
}

} // namespace tormalo
