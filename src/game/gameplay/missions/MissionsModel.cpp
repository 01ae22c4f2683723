#include "game/gameplay/missions/MissionsModel.h"

#include <limits>

namespace tormalo {
namespace {

void keepRecord(Count& record, Count thisMatch) {
    record = std::max(record, thisMatch);
}

} // namespace

void MissionsModel::beginMatch() {
    matchClashCountVO = {};
    matchScoreCountListVO = {};
    matchShootCountListVO = {};
    matchCountings.clear();
}

void MissionsModel::countInMatch(Counting counting) {
    counting(*this);
    matchCountings.push_back(std::move(counting));
}

void MissionsModel::countMatchAgain() {
    const std::vector<Counting> countings = std::move(matchCountings);
    beginMatch();
    for (const Counting& counting : countings)
        countInMatch(counting);
}

void MissionsModel::addGoal(bool byPlayer, const CountedGoal& goal) {
    ScoreCountVO& lifetime = lifetimeCounts.globalScoreCountListVO.side(byPlayer);
    ScoreCountVO& match = matchScoreCountListVO.side(byPlayer);
    lifetime.addGoal(goal);
    match.addGoal(goal);
    keepRecord(lifetime.maxGoalsPerMatch, match.goals);
    keepRecord(lifetime.maxGoalsPerMatchByOnePlayer, match.getMaxGoalsByOnePlayer());
}

void MissionsModel::addKick(bool byPlayer, ShootResultEnum result) {
    const auto count = [this](bool forPlayer, Count ShootCountVO::*counter, Count ShootCountVO::*record) {
        ShootCountVO& lifetime = lifetimeCounts.globalShootCountListVO.side(forPlayer);
        ++(lifetime.*counter);
        keepRecord(lifetime.*record, ++(matchShootCountListVO.side(forPlayer).*counter));
    };
    switch (result) {
        using enum ShootResultEnum;
    case MISS_PASS: return count(byPlayer, &ShootCountVO::missedPasses, &ShootCountVO::maxMissedPassesPerMatch);
    case MISS_SHOT: return count(byPlayer, &ShootCountVO::missedShots, &ShootCountVO::maxMissedShotsPerMatch);
    case INTERCEPTED: return count(!byPlayer, &ShootCountVO::interceptions, &ShootCountVO::maxInterceptionsPerMatch);
    case HIT_TARGET_CATCH: return count(!byPlayer, &ShootCountVO::caughtBalls, &ShootCountVO::maxCaughtBallsPerMatch);
    case HIT_TARGET:
    case HIT_TARGET_GOAL:
    case TO_OTHER_TEAM: break;
    }
}

void MissionsModel::addClash(bool playerWon, RolePositionEnum rolePosition) {
    ClashCountVO& lifetime = lifetimeCounts.globalClashCountVO;
    lifetime.addClash(playerWon, rolePosition);
    matchClashCountVO.addClash(playerWon, rolePosition);
    keepRecord(lifetime.maxClashesPerMatch, matchClashCountVO.clashes);
    keepRecord(lifetime.maxClashesWonPerMatch, matchClashCountVO.clashesWon);
    keepRecord(lifetime.maxClashesLostPerMatch, matchClashCountVO.clashesLost);
}

int MissionsModel::getCounter(MissionEnum mission, const RulesModel& rules) const {
    const std::int64_t counter = kindOf(mission).counter({lifetimeCounts, rules});
    return static_cast<int>(std::clamp<std::int64_t>(counter, 0, std::numeric_limits<int>::max()));
}

int MissionsModel::getMissionLevels() const {
    int levels = 0;
    for (const MissionVO& mission : missions)
        levels += mission.levelAmount();
    return levels;
}

int MissionsModel::getTotalStars() const {
    int stars = 0;
    for (const MissionVO& mission : missions)
        stars += mission.stars;
    return stars;
}

} // namespace tormalo
