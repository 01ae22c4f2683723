/*
 * Cells are stored row by row, and reads and writes both pass through the same existence check.
 */
#include "base/engine/Grid.h"

namespace tormalo {

RealArray2dGridComponent::RealArray2dGridComponent(int width, int height, int defaultValue)
    : rect_{0, 0, width, height}, rows_(height, std::vector<int>(width, defaultValue)) {}

int RealArray2dGridComponent::getInt(int col, int row) const {
    return exists(col, row) ? rows_[row][col] : NO_CELL;
}

void RealArray2dGridComponent::setInt(int col, int row, int value) {
    if (exists(col, row))
        rows_[row][col] = value;
    dirty = true;
}

void RealArray2dGridComponent::shortenRow(int row) {
    if (exists(0, row))
        rows_[row].pop_back();
}

bool RealArray2dGridComponent::exists(int col, int row) const {
    // The rectangle keeps its full width when a row is shortened: with width 5, column 4 of a
    // shortened row lies inside it but has no cell.
    return rect_.contains({col, row}) && col < std::ssize(rows_[row]);
}

} // namespace tormalo
