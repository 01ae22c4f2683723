#pragma once
/// The maps of the history events, as drawn in Tiled: ground, decorations, and a trail with one node for each game.

#include "base/engine/Grid.h"
#include "framework/util/Strings.h"

namespace tormalo {

class XmlElement;
struct HistoryModeEventVO;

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

/// Throws an error with the file and the fault, also when the trail does not have exactly `gameCount` nodes.
SagamapVO parseSagamap(const XmlElement& mapElement, int gameCount);

class SagamapModel {
public:
    /// Reads the event's map on the first request, and keeps it for the run.
    const SagamapVO& getSagamap(const HistoryModeEventVO& event);

private:
    std::map<int, SagamapVO> mapsByEventId_;
};

} // namespace tormalo
