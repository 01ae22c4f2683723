/*
 * Turns a Tiled map into a SagamapVO and refuses one that the history screen or the event cannot
 * use. SagamapReader copies the ground and decoration layers cell by cell. It then collects the
 * typed cells of the node layer and walks them from the start node to the end node, since the
 * layer itself holds no order. parseSagamap checks the size and the number of nodes last, so a
 * broken trail is reported before a wrong size.
 */
#include "game/gameplay/sagamap/SagamapParser.h"

#include "base/engine/HexCubeHelper.h"
#include "base/engine/HexLayout.h"
#include "framework/tmx/Tmx.h"
#include "framework/util/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace tormalo {
namespace {

// The names have to match the values of the "NodeType" property in the tileset, because
// readTrailCells looks them up by text.
enum class NodeType { START_NODE, NODE, END_NODE, WAYPOINT };
constexpr auto namesOf(NodeType) {
    return enumNames("StartNode", "Node", "EndNode", "Waypoint");
}

struct TrailCell {
    OffsetCoord position;
    NodeType type;
};

// Keeps a reference to the element for its error messages, so the element must outlive the reader.
class SagamapReader {
public:
    explicit SagamapReader(const XmlElement& element) : element_(element), map_(element) {}

    SagamapVO read() const {
        SagamapVO sagamap{RealArray2dGridComponent(map_.width, map_.height)};
        forEachTile("Tiles", [&](OffsetCoord cell, int id) { sagamap.filledTiles.setInt(cell.col, cell.row, id); });
        forEachTile("Deco", [&](OffsetCoord cell, int id) { sagamap.deco.push_back({cell, id}); });
        sagamap.nodes = followTrail(readTrailCells());
        return sagamap;
    }

private:
    /// Row by row from the top, without the empty cells.
    template <class Visit>
    void forEachTile(std::string_view layerName, Visit visit) const {
        // A missing layer is an error even if the map would need nothing from it; a layer without
        // tiles is fine and just yields no visits.
        const tmx::Layer* layer = map_.findLayer(layerName);
        if (!layer)
            element_.fail(fmt::format("lacks the layer \"{}\"", layerName));
        for (int row = 0; row < map_.height; ++row)
            for (int col = 0; col < map_.width; ++col)
                if (const int id = static_cast<int>(layer->at(col, row)); id > 0)
                    visit(OffsetCoord{col, row}, id);
    }

    std::vector<TrailCell> readTrailCells() const {
        const tmx::Tileset* tileset = map_.findTileset("Nodes");
        if (!tileset)
            element_.fail("lacks the tileset \"Nodes\"");
        // A layer stores ids that count through all tilesets of the map, while a tile's own id
        // counts within its tileset. With a firstGid of 65, tile 2 is therefore found in the layer
        // as 67.
        std::map<int, NodeType> types;
        for (const tmx::Tile& tile : tileset->tiles)
            if (const auto property = tile.properties.find("NodeType"); property != tile.properties.end())
                if (const auto type = enumNamed<NodeType>(property->second))
                    types[tileset->firstGid + tile.id] = *type;

        std::vector<TrailCell> cells;
        // Tiles without a known type are passed over, so they leave a gap in the trail rather than
        // a cell of it.
        forEachTile("Nodes", [&](OffsetCoord cell, int id) {
            if (types.contains(id))
                cells.push_back({cell, types.at(id)});
        });
        return cells;
    }

    /// Each cell is used up by the step onto it, so even a trail that runs in a circle comes to an end.
    std::vector<SagamapNode> followTrail(std::vector<TrailCell> cells) const {
        // With several start nodes the first one wins, row by row from the top.
        const auto start = std::ranges::find(cells, NodeType::START_NODE, &TrailCell::type);
        if (start == cells.end())
            element_.fail("has no start node");
        // Copied, because the erasure that follows invalidates the iterator. That erasure removes
        // every start node, so the walk can neither return to its start nor run over a second one.
        TrailCell current = *start;
        std::erase_if(cells, [](const TrailCell& cell) { return cell.type == NodeType::START_NODE; });

        std::vector<SagamapNode> nodes{{current.position, {}}};
        std::vector<OffsetCoord> wayPoints;
        // Waypoints pile up until the next node takes them all and leaves the list empty. Start,
        // waypoint A, waypoint B, node, end gives three nodes: the first with no waypoints, the
        // second with A and B, the third with none again.
        while (current.type != NodeType::END_NODE) {
            current = takeNeighbor(cells, current.position);
            if (current.type == NodeType::WAYPOINT)
                wayPoints.push_back(current.position);
            else
                nodes.push_back({current.position, std::exchange(wayPoints, {})});
        }
        // Cells that the walk did not reach are dropped without an error here; a node among them
        // is then missing from the count that parseSagamap compares with the games.
        return nodes;
    }

    /// At a fork the lower direction wins.
    TrailCell takeNeighbor(std::vector<TrailCell>& cells, OffsetCoord from) const {
        for (const CubePos step : HexCubeHelper::DIRECTIONS) {
            // The step is taken in cube coordinates, where a direction is the same offset
            // everywhere; in column and row it would depend on whether the column is odd.
            const OffsetCoord neighbor = HexOddQHelper::fromCubePos(HexOddQHelper::toCubePos(from) + step);
            if (const auto found = std::ranges::find(cells, neighbor, &TrailCell::position); found != cells.end()) {
                const TrailCell taken = *found;
                cells.erase(found);
                return taken;
            }
        }
        // Reached when no unused cell adjoins, also after a wrong turn at a fork into a dead end,
        // since the walk never goes back.
        element_.fail(fmt::format("has a trail that breaks off at column {}, row {}", from.col, from.row));
    }

    const XmlElement& element_;
    tmx::Map map_;
};

} // namespace

SagamapVO parseSagamap(const XmlElement& mapElement, int gameCount) {
    SagamapVO sagamap = SagamapReader(mapElement).read();
    if (const CellRect size = sagamap.filledTiles.gridRect();
        size.width > SAGAMAP_COLUMNS || size.height > SAGAMAP_ROWS)
        mapElement.fail(fmt::format("is {} by {} cells, more than the {} by {} that the screen shows", size.width,
                                    size.height, SAGAMAP_COLUMNS, SAGAMAP_ROWS));
    // The start and end nodes count as games too, so even the shortest trail needs two.
    if (std::ssize(sagamap.nodes) != gameCount)
        mapElement.fail(fmt::format("has {} nodes for {} games", sagamap.nodes.size(), gameCount));
    return sagamap;
}

} // namespace tormalo
