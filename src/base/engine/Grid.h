#pragma once
/// The grid of whole numbers that gives a board its shape and says which tile to draw where.

#include "base/engine/HexCoordinates.h"

#include <vector>

namespace tormalo {

/// The key of a board's grid. A cell holds a tile id above 0, or 0 when it is bare.
class IIntGridComponent {
public:
    static constexpr int NO_CELL = -1;

    virtual ~IIntGridComponent() = default;

    virtual CellRect gridRect() const = 0;

    /// `NO_CELL` where there is none.
    virtual int getInt(int col, int row) const = 0;

    /// Stores nothing where there is no cell.
    virtual void setInt(int col, int row, int value) = 0;

    int getIntByPoint(OffsetCoord cell) const { return getInt(cell.col, cell.row); }
    bool containsPoint(OffsetCoord cell) const { return getIntByPoint(cell) != NO_CELL; }

    /// Set by every write, and cleared by whoever draws the grid.
    bool dirty = false;
};

class RealArray2dGridComponent final : public IIntGridComponent {
public:
    explicit RealArray2dGridComponent(int width = 1, int height = 1, int defaultValue = 0);

    CellRect gridRect() const override { return rect_; }
    int getInt(int col, int row) const override;
    void setInt(int col, int row, int value) override;

    /// Takes the row's last cell away for good.
    void shortenRow(int row);

private:
    bool exists(int col, int row) const;

    CellRect rect_;
    std::vector<std::vector<int>> rows_;
};

} // namespace tormalo
