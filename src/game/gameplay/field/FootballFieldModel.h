#pragma once
/// The pitch: its cells, its goals and its place in the stadium picture.

#include "base/engine/HexCoordinates.h"
#include "game/gameplay/config/Definitions.h"
#include "game/gameplay/enum/MatchEnums.h"
#include "platform/Geometry.h"

#include <vector>

namespace tormalo {

/// The pitch on which every match is played.
inline constexpr int MATCH_FIELD_ID = 0;

/// The odd rows of a pitch are one cell shorter.
constexpr int lastColumnOf(int row, CellRect fieldSize) {
    return fieldSize.width - 1 - row % 2;
}

constexpr bool isOnPitch(OffsetCoord cell, CellRect fieldSize) {
    return fieldSize.contains(cell) && cell.col <= lastColumnOf(cell.row, fieldSize);
}

/// The cell of the same row that lies as far from the other end.
constexpr OffsetCoord mirroredOnPitch(OffsetCoord cell, CellRect fieldSize) {
    return {lastColumnOf(cell.row, fieldSize) - cell.col, cell.row};
}

struct FootballFieldVO {
    int definitionId = 0;
    CellRect fieldSize{};
    std::vector<CubePos> goalLeft{};
    std::vector<CubePos> goalRight{};
    OffsetCoord kickoffPoint{};
    /// The stadium picture is placed at minus this point, so that the board's origin lies on the pitch.
    Point pixelTopLeft{};
    Point pixelSize{};
    int stadium = 0;

    bool contains(CubePos position) const;

    /// A cell of the pitch that belongs to neither goal: where field players may stand and stray balls come down.
    bool isOutfield(CubePos position) const;

    /// The goal that a team on this side attacks.
    const std::vector<CubePos>& getGoalPosListForSide(SideEnum side) const {
        return side == SideEnum::LEFT ? goalRight : goalLeft;
    }

    /// Whether the cell belongs to the goal that a team on this side attacks.
    bool isGoalForSide(CubePos position, SideEnum side) const;
};

class FootballFieldModel {
public:
    void addFootballField(const FootballFieldVO& field) { fields_.add(field); }
    bool hasFootballField(int id) const { return fields_.contains(id); }

    /// Throws when there is none.
    const FootballFieldVO& getFootballFieldByID(int id) const { return fields_.get(id); }

private:
    Definitions<FootballFieldVO> fields_{"pitch"};
};

} // namespace tormalo
