#pragma once
/// The maps of the history events, as drawn in Tiled: ground, decorations, and a trail with one node for each game. The
/// game and the baker read them alike.

#include "base/engine/Grid.h"

#include <vector>

namespace tormalo {

class XmlElement;

/// The history screen shows this much of a map, and no more.
inline constexpr int SAGAMAP_COLUMNS = 9;
inline constexpr int SAGAMAP_ROWS = 7;

struct SagamapNode {
    OffsetCoord position;
    /// The cells between the node before and this one, in walking order.
    std::vector<OffsetCoord> wayPoints;

    bool operator==(const SagamapNode&) const = default;
};

struct SagamapDeco {
    OffsetCoord position;
    int tileId;

    bool operator==(const SagamapDeco&) const = default;
};

struct SagamapVO {
    /// As large as the map, with 0 where it has no ground.
    RealArray2dGridComponent filledTiles;
    /// Node i belongs to game i.
    std::vector<SagamapNode> nodes{};
    std::vector<SagamapDeco> deco{};
};

/// Throws an error with the file and the fault, also when the trail does not have exactly `gameCount` nodes or the map
/// is larger than the screen shows.
SagamapVO parseSagamap(const XmlElement& mapElement, int gameCount);

} // namespace tormalo
