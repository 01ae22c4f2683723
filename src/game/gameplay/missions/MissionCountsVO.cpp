/*
 * Adds single clashes and goals to running totals and their breakdowns, and answers queries on
 * them. Each event raises the total and its breakdowns together, so they stay in step.
 */
#include "game/gameplay/missions/MissionCountsVO.h"

#include <algorithm>

namespace tormalo {
namespace {

// Uses find because a subscript would insert the missing key, and a mere query must not change
// counts that are saved and compared.
template <class Counts, class Key>
Count countOf(const Counts& counts, const Key& key) {
    const auto entry = counts.find(key);
    return entry == counts.end() ? 0 : entry->second;
}

} // namespace

void ClashCountVO::addClash(bool playerWon, RolePositionEnum rolePosition) {
    ++clashes;
    ++(playerWon ? clashesWon : clashesLost);
    ++(playerWon ? clashesWonByRolePosition : clashesLostByRolePosition)[std::string(nameOf(rolePosition))];
}

void ScoreCountVO::addGoal(const CountedGoal& goal) {
    ++goals;
    // A subscript creates a missing key at 0, so the first goal makes it 1.
    ++goalsByMinute[goal.timeCount];
    ++goalsByDistance[goal.distance];
    ++goalsByTeam[goal.teamDefinitionId];
    ++goalsByPlayer[goal.playerDefinitionId];
    ++goalsByRolePosition[std::string(nameOf(goal.rolePosition))];
}

Count ScoreCountVO::getGoalsByDistance(int distance) const {
    return countOf(goalsByDistance, distance);
}

Count ScoreCountVO::getByRolePosition(RolePositionEnum rolePosition) const {
    return countOf(goalsByRolePosition, nameOf(rolePosition));
}

Count ScoreCountVO::getMaxGoalsByOnePlayer() const {
    // Stays 0 without goals; players with 2 and 3 goals give 3.
    Count most = 0;
    for (const auto& [player, count] : goalsByPlayer)
        most = std::max(most, count);
    return most;
}

} // namespace tormalo
