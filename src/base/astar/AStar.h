#pragma once
/// The A* search for the cheapest way across a rectangle of cells.

#include "base/engine/HexCoordinates.h"

#include <optional>
#include <vector>

namespace tormalo {

class AStarMap {
public:
    struct Tile {
        int cost = 1; ///< Of entering it; at least 1.
        bool walkable = true;
    };

    AStarMap(int width, int length, int defaultCost);
    virtual ~AStarMap() = default;

    bool contains(OffsetCoord cell) const { return rect_.contains(cell); }
    std::size_t tileCount() const { return tiles_.size(); }

    /// These throw for a cell outside the map.
    std::size_t indexOf(OffsetCoord cell) const;
    Tile& tileAt(OffsetCoord cell) { return tiles_[indexOf(cell)]; }
    const Tile& tileAt(OffsetCoord cell) const { return tiles_[indexOf(cell)]; }

    /// May name cells outside the map.
    virtual std::vector<OffsetCoord> neighborsOf(OffsetCoord cell) const = 0;

    /// With nothing in the way.
    virtual int stepsBetween(OffsetCoord from, OffsetCoord to) const = 0;

private:
    CellRect rect_;
    std::vector<Tile> tiles_;
};

/// The steps from `start` to `target`: without the one, with the other. None when there is no way.
std::optional<std::vector<OffsetCoord>> findPath(const AStarMap& map, OffsetCoord start, OffsetCoord target);

} // namespace tormalo
