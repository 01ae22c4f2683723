#pragma once
/// The formations in which a team may line up.

#include "base/engine/HexCoordinates.h"
#include "game/gameplay/config/Definitions.h"
#include "game/gameplay/enum/MatchEnums.h"

#include <vector>

namespace tormalo {

/// In place of a formation's id: none was chosen, so the team plays in its default formation.
inline constexpr int DEFAULT_FORMATION = -1;

/// The start cells of a team, in the order of its players. The right side's are the left side's turned about the
/// centre.
class FormationVO {
public:
    FormationVO(int id, CellRect fieldSize, std::vector<OffsetCoord> playerPositions);

    int definitionId;

    const std::vector<OffsetCoord>& getPlayerPositionsBySide(SideEnum side) const {
        return side == SideEnum::LEFT ? left_ : right_;
    }

    OffsetCoord getInitialPosition(int formationPosition, SideEnum side) const {
        return getPlayerPositionsBySide(side).at(static_cast<std::size_t>(formationPosition));
    }

private:
    std::vector<OffsetCoord> left_;
    std::vector<OffsetCoord> right_;
};

class FormationModel {
public:
    void addFormation(const FormationVO& formation) { formations_.add(formation); }
    bool hasFormation(int id) const { return formations_.contains(id); }

    /// Both throw when there is none.
    const FormationVO& getFormationByID(int id) const { return formations_.get(id); }
    const FormationVO& getFormationOrDefaultFormation(int id, int defaultId) const {
        return getFormationByID(id == DEFAULT_FORMATION ? defaultId : id);
    }

private:
    Definitions<FormationVO> formations_{"formation"};
};

} // namespace tormalo
