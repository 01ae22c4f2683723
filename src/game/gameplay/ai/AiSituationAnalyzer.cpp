/*
 * Combines the cells that the rules let a player walk or kick to with where the players, the ball
 * and the goal are. Walking and kicking towards the goal share one search, `getNearestToGoal`, and
 * differ only in the list of cells they feed it. The analyzer stores no results between calls, so
 * an answer holds only until the board changes. An empty optional, null pointer or empty list
 * means that nobody or no cell qualified.
 */
#include "game/gameplay/ai/AiSituationAnalyzer.h"

#include "base/engine/HexCubeHelper.h"
#include "game/gameplay/field/FootballFieldModel.h"

#include <limits>

namespace tormalo {
namespace {

using HexCubeHelper::getHexDistanceByCubePos;

// Hex distance between neighbouring cells, near enough to the goal or the ball for the searches
// below to stop looking.
constexpr int ADJACENT = 1;

} // namespace

// The comparison is strict: with a minimum of 0.2, a chance of exactly 0.2 yields null. So does
// having no ball holder or no goal cell in reach.
PlayerNode* AiSituationAnalyzer::getPlayerThatCanScore(double minWinChance) const {
    PlayerNode* holder = players.getPlayerNodeFromActiveTeamWithBall();
    const std::optional<CubePos> target = holder ? getBestGoalPosition(*holder) : std::nullopt;
    return target && shootRules.getGoalChanceVO(*holder, *target).winChance > minWinChance ? holder : nullptr;
}

std::vector<CubePos> AiSituationAnalyzer::getReachableGoalPosList(const PlayerNode& player) const {
    const PossibleShootPositionsComponent reach = shootRules.getPossibleShootPositionsComponent(player);
    // A copy, because `getGoalAttackedBy` returns the field's own list and the filter must not
    // shorten that.
    std::vector<CubePos> goal = getGoalAttackedBy(player);
    std::erase_if(goal, [&](CubePos cell) { return !reach.isPointOnList(cell); });
    return goal;
}

std::optional<CubePos> AiSituationAnalyzer::getBestGoalPosition(const PlayerNode& player) const {
    std::optional<CubePos> best;
    double bestChance = 0;
    for (const CubePos cell : getReachableGoalPosList(player)) {
        // Starting from 0 with a strict comparison leaves out hopeless cells and keeps the earlier
        // of equals: chances of 0, 0.3, 0.5 and 0.5 give the third cell.
        if (const double chance = shootRules.getGoalChanceVO(player, cell).winChance; chance > bestChance) {
            best = cell;
            bestChance = chance;
        }
    }
    return best;
}

// With a minimum of 1 this holds only when nobody stands ahead. The chance of a shot is worked out
// last, and only if too few are ahead.
bool AiSituationAnalyzer::shouldPlayerMovedForward(double minWinChance, int minimumPlayers) const {
    const PlayerNode* holder = players.getPlayerNodeFromActiveTeamWithBall();
    return holder && std::ssize(getPlayersBetweenThisAndGoal(*holder)) < minimumPlayers &&
           !getPlayerThatCanScore(minWinChance);
}

// Ahead means that the direction from his cell to the mate's equals the mirrored side of his team.
// Roles are not filtered, and neither reach nor opponents in between count here.
PlayerList AiSituationAnalyzer::getPlayersBetweenThisAndGoal(const PlayerNode& player) const {
    PlayerList mates = players.getPlayersByTeam(player.team.id);
    std::erase_if(mates, [&](const PlayerNode* mate) {
        return player.hexTransformation.directionByPoints(player.cell(), mate->cell()) != mirrorValue(player.team.side);
    });
    return mates;
}

PlayerList AiSituationAnalyzer::getPlayersToPassForwardTo(const PlayerNode& player) const {
    const PossibleShootPositionsComponent reach = shootRules.getPossibleShootPositionsComponent(player);
    PlayerList mates = getPlayersBetweenThisAndGoal(player);
    std::erase_if(mates, [&](const PlayerNode* mate) { return !reach.isPointOnList(mate->cell()); });
    return mates;
}

// Taken cells must go before the search; otherwise an occupied cell could win and hide a free one
// a little farther away. The list is passed by value, so the caller's stays whole.
std::optional<CubePos> AiSituationAnalyzer::getNearestPosToPoint(CubePos target, std::vector<CubePos> fields,
                                                                 bool hasToBeFree, int minNearestDistance) const {
    if (hasToBeFree)
        dropTakenCells(fields);
    return nearestCell(fields, target, minNearestDistance);
}

std::optional<PositionWithDistanceVO> AiSituationAnalyzer::getNearestMovePositionToGoal(const PlayerNode& player,
                                                                                        bool hasToBeFree) const {
    return getNearestToGoal(player, moveRules.getPossibleMovesComponent(player).fields, hasToBeFree);
}

std::optional<PositionWithDistanceVO> AiSituationAnalyzer::getNearestShootPositionToGoal(const PlayerNode& player,
                                                                                         bool hasToBeFree) const {
    return getNearestToGoal(player, shootRules.getPossibleShootPositionsComponent(player).fields, hasToBeFree);
}

// Ranks players by the cell they could walk to, not by where they stand now. If their best cells
// are 5, 3 and 3 steps from the goal, the second player wins, because a later equal does not
// replace him.
std::optional<PlayerWithPositionVO>
AiSituationAnalyzer::getPlayerThatCanGetNearestToShootPosition(int teamId, bool hasToBeFree) const {
    std::optional<PlayerWithPositionVO> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (PlayerNode* player : players.getFieldPlayerNodesWithoutBallByTeam(teamId)) {
        const auto nearest = getNearestMovePositionToGoal(*player, hasToBeFree);
        if (nearest && nearest->distance < bestDistance) {
            best = {player, nearest->position};
            bestDistance = nearest->distance;
        }
    }
    return best;
}

PlayerNode* AiSituationAnalyzer::getMostDistantPlayerToPassFromKeeper(int teamId, bool hasToBeFree) const {
    const PossibleShootPositionsComponent reach =
        shootRules.getPossibleShootPositionsComponent(players.getKeeperByTeam(teamId));
    PlayerNode* best = nullptr;
    int bestDistance = 0;
    for (PlayerNode* player : players.getPlayersByRoleByTeam(RoleEnum::FIELD_PLAYER, teamId)) {
        const CubePos cell = player->cell();
        // The count includes the player himself, so more than 1 means that he shares his cell.
        if (!reach.isPointOnList(cell) || (hasToBeFree && players.getPlayerAmountOnTilePosition(cell) > 1))
            continue;
        if (const int distance = getHexDistanceByCubePos(reach.center, cell); distance > bestDistance) {
            best = player;
            bestDistance = distance;
        }
    }
    // If nobody in reach stands alone, a second pass accepts shared cells. That pass has
    // `hasToBeFree` false, so the recursion goes one level deep at most.
    return !best && hasToBeFree ? getMostDistantPlayerToPassFromKeeper(teamId, false) : best;
}

// Needs a ball on the board, since its node is used unchecked. Only field players are considered,
// unlike in `getPlayersThatCanReachBall`, which takes the whole team.
std::optional<PlayerWithPositionVO> AiSituationAnalyzer::getPlayerThatCanGoNearestToTheBall(int teamId) const {
    const CubePos ball = balls.getBall()->cell();
    std::optional<PlayerWithPositionVO> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (PlayerNode* player : players.getPlayersByRoleByTeam(RoleEnum::FIELD_PLAYER, teamId)) {
        const std::optional<CubePos> cell = moveRules.getPossibleMovesComponent(*player).getNearestPosToPoint(ball);
        if (!cell || getHexDistanceByCubePos(*cell, ball) >= bestDistance)
            continue;
        best = {player, *cell};
        bestDistance = getHexDistanceByCubePos(*cell, ball);
        // `AiStrategy` asks this only when nobody can reach the ball itself, so one step away
        // cannot be beaten. With best distances of 4, 1 and 2, the third player is not examined.
        if (bestDistance == ADJACENT)
            break;
    }
    return best;
}

PlayerList AiSituationAnalyzer::getPlayersThatCanReachBall(int teamId) const {
    const CubePos ball = balls.getBall()->cell();
    PlayerList team = players.getPlayersByTeam(teamId);
    std::erase_if(team, [&](const PlayerNode* player) {
        return !moveRules.getPossibleMovesComponent(*player).isPointOnList(ball);
    });
    return team;
}

// Refers to the list inside the current match's field, so it must not be kept beyond that field.
const std::vector<CubePos>& AiSituationAnalyzer::getGoalAttackedBy(const PlayerNode& player) const {
    return match.currentMatchVO.footballField->getGoalPosListForSide(player.team.side);
}

// Takes the closest candidate for each goal cell, then the smallest of those distances: candidates
// 4 and 2 steps from their goal cells give the one at 2. The result is empty when no goal cell has
// a candidate.
std::optional<PositionWithDistanceVO>
AiSituationAnalyzer::getNearestToGoal(const PlayerNode& player, std::vector<CubePos> fields, bool hasToBeFree) const {
    if (hasToBeFree)
        dropTakenCells(fields);
    std::optional<PositionWithDistanceVO> best;
    for (const CubePos goal : getGoalAttackedBy(player)) {
        const std::optional<CubePos> cell = nearestCell(fields, goal, ADJACENT);
        if (!cell)
            continue;
        if (const int distance = getHexDistanceByCubePos(*cell, goal); !best || distance < best->distance)
            best = {*cell, distance};
    }
    return best;
}

// Covers both teams and also the asking player, so his own cell does not count as free either.
void AiSituationAnalyzer::dropTakenCells(std::vector<CubePos>& fields) const {
    for (const PlayerNode* player : players.getAllPlayers())
        std::erase(fields, player->cell());
}

} // namespace tormalo
