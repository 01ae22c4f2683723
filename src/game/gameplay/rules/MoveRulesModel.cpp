/*
 * Works out where a player may move, and finds a free cell near a point. Both start from a set of
 * hex cells and strike out those that the field or the figures on it rule out. Nothing is kept
 * between calls, so an answer holds only until a figure moves.
 */
#include "game/gameplay/rules/MoveRulesModel.h"

#include "base/engine/HexCubeHelper.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

namespace {

constexpr int MAX_BACKSTEP_DISTANCE = 3;

} // namespace

PossibleMovePositionsComponent MoveRulesModel::getPossibleMovesComponent(const PlayerNode& player) const {
    const FootballFieldVO& field = *match_.currentMatchVO.footballField;
    // A keeper may go to the cells of his own goal, however far, which the field lists under the
    // opposite side because that side attacks it.
    std::vector<CubePos> cells = player.isKeeper() ? field.getGoalPosListForSide(opposite(player.team.side))
                                                   : getPossibleMovePointsAroundPlayer(player);
    // Only team mates take a cell away; one that an opponent stands on stays in the list.
    for (const PlayerNode* teamMate : players_.getPlayersByTeam(player.team.id))
        std::erase(cells, teamMate->cell());
    return {{player.cell(), std::move(cells)}};
}

std::vector<CubePos> MoveRulesModel::getPossibleMovePointsAroundPlayer(const PlayerNode& player) const {
    const FootballFieldVO& field = *match_.currentMatchVO.footballField;
    const CubePos center = player.cell();
    const int radius = rules_.moves(player.player.rolePosition);

    // With a radius of 2, the ring offers just the cells two steps away, the area also those next
    // to the player.
    std::vector<CubePos> cells = rules_.playerMoveMode == PlayerMoveModeEnum::RING
                                     ? HexCubeHelper::getRing(center, radius)
                                     : HexCubeHelper::getArea(center, radius);
    std::erase_if(cells, [&](CubePos cell) { return cell == center || !field.isOutfield(cell); });
    return cells;
}

// Searches ring by ring from the inside, so the result is as near as possible; within a ring the
// first match wins. The point itself is not tried, and the result is empty when three rings hold
// no free cell.
std::optional<CubePos> MoveRulesModel::getFreePosAroundPoint(CubePos position) const {
    const FootballFieldVO& field = *match_.currentMatchVO.footballField;
    for (int distance = 1; distance <= MAX_BACKSTEP_DISTANCE; ++distance) {
        for (const CubePos cell : HexCubeHelper::getRing(position, distance)) {
            // Who has to go further than next door may also join a player of the active team.
            const bool isTaken = distance == 1 ? players_.isAtLeastOnePlayerOnPosition(cell)
                                               : players_.getPlayerNodeFromInactiveTeamByPosition(cell) != nullptr;
            if (field.isOutfield(cell) && !isTaken)
                return cell;
        }
    }
    return std::nullopt;
}

} // namespace tormalo
