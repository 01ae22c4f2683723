/*
 * Runs A* over a grid whose neighbours and distance estimate come from the map's virtual methods.
 * `findPath` keeps the best known cost of each cell in `visits`, takes open cells by cost so far
 * plus estimate, and stops once the target comes first. The path is sure to be the cheapest only
 * while `stepsBetween` never exceeds the true cost.
 */
#include "base/astar/AStar.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace tormalo {
namespace {

/// The cheapest way to a cell that has been found so far.
struct Visit {
    int cost = std::numeric_limits<int>::max();
    OffsetCoord cameFrom;
};

} // namespace

AStarMap::AStarMap(int width, int length, int defaultCost)
    : rect_{0, 0, width, length}, tiles_(static_cast<std::size_t>(width) * length, Tile{defaultCost}) {}

std::size_t AStarMap::indexOf(OffsetCoord cell) const {
    if (!contains(cell))
        throw std::out_of_range("The cell lies outside the map");
    // Row by row: in a map 5 wide, column 3 of row 2 is 2 * 5 + 3 = 13.
    return static_cast<std::size_t>(cell.row) * rect_.width + cell.col;
}

std::optional<std::vector<OffsetCoord>> findPath(const AStarMap& map, OffsetCoord start, OffsetCoord target) {
    const auto canEnter = [&](OffsetCoord cell) { return map.contains(cell) && map.tileAt(cell).walkable; };
    // The start need not be walkable, since it is never entered.
    if (!map.contains(start) || !canEnter(target))
        return std::nullopt;

    std::vector<Visit> visits(map.tileCount());
    const auto visitOf = [&](OffsetCoord cell) -> Visit& { return visits[map.indexOf(cell)]; };
    visitOf(start).cost = 0;

    // By the least that a whole way through the cell can cost, and among equals in order of finding.
    std::multimap<int, OffsetCoord> open{{0, start}};
    while (!open.empty() && open.begin()->second != target) {
        const OffsetCoord cell = open.extract(open.begin()).mapped();
        for (const OffsetCoord next : map.neighborsOf(cell)) {
            if (!canEnter(next))
                continue;
            // A cell may stand in `open` more than once; an outdated entry finds nothing cheaper
            // here and changes nothing.
            if (const int cost = visitOf(cell).cost + map.tileAt(next).cost; cost < visitOf(next).cost) {
                visitOf(next) = {cost, cell};
                open.emplace(cost + map.stepsBetween(next, target), next);
            }
        }
    }
    if (open.empty())
        return std::nullopt;

    // Stays empty when the start is the target.
    std::vector<OffsetCoord> path;
    for (OffsetCoord cell = target; cell != start; cell = visitOf(cell).cameFrom)
        path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}

} // namespace tormalo
