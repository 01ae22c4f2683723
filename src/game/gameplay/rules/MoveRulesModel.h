#pragma once
/// Where a player may walk on the board of the current match.

#include "game/engine/BoardComponents.h"

#include <optional>

namespace tormalo {

class MatchModel;
class PlayerEntityModel;
struct RulesModel;

class MoveRulesModel {
public:
    MoveRulesModel(const RulesModel& rules, const MatchModel& match, const PlayerEntityModel& players)
        : rules_(rules), match_(match), players_(players) {}

    /// A keeper moves among the cells of his goal, a field player by his radius. Team-mates' cells are left out;
    /// opponents' stay, since moving there is an attack.
    PossibleMovePositionsComponent getPossibleMovesComponent(const PlayerNode& player) const;

    /// A field player's cells by his radius, whoever stands on them, without the goals and his own.
    std::vector<CubePos> getPossibleMovePointsAroundPlayer(const PlayerNode& player) const;

    /// Where the loser of a clash on this cell steps back to.
    std::optional<CubePos> getFreePosAroundPoint(CubePos position) const;

private:
    const RulesModel& rules_;
    const MatchModel& match_;
    const PlayerEntityModel& players_;
};

} // namespace tormalo
