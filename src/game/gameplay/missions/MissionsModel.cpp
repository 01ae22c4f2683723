/*
 * Keeps two sets of counters, one for the lifetime and one for the running match. Goals, kicks and
 * clashes go into both, and a match value that beats the lifetime's record replaces it. The match
 * countings are also stored as functions, so that they can run again when the lifetime counters
 * are replaced. Missions read the lifetime set alone, through one switch that pairs each mission
 * with its counter.
 */
#include "game/gameplay/missions/MissionsModel.h"

#include <limits>

namespace tormalo {
namespace {

/// As far as a field player can shoot, in cells.
constexpr int LONG_SHOT_DISTANCE = 4;

void keepRecord(Count& record, Count thisMatch) {
    record = std::max(record, thisMatch);
}

std::int64_t counterOf(MissionEnum mission, const MissionCountsVO& counts) {
    const ScoreCountListVO& scores = counts.globalScoreCountListVO;
    const ShootCountVO& kicks = counts.globalShootCountListVO.playerShootCountVO;
    // There is no default, so that a compiler can warn when a new mission has no case.
    switch (mission) {
        using enum MissionEnum;
    case COUNT_CLASHES_WON: return counts.globalClashCountVO.clashesWon;
    case COUNT_INTERCEPTIONS: return kicks.interceptions;
    case COUNT_MAX_INTERCEPTIONS_PER_MATCH: return kicks.maxInterceptionsPerMatch;
    case COUNT_MISSED_PASSES: return kicks.missedPasses;
    case COUNT_MAX_MISSED_PASSES_PER_MATCH: return kicks.maxMissedPassesPerMatch;
    case COUNT_CAUGHT_BALLS: return kicks.caughtBalls;
    case COUNT_MAX_CAUGHT_BALLS_PER_MATCH: return kicks.maxCaughtBallsPerMatch;
    case COUNT_GOALS: return scores.playerScoreCountVO.goals;
    case COUNT_GOALS_BY_DEF: return scores.playerScoreCountVO.getByRolePosition(RolePositionEnum::DEFENDER);
    case COUNT_GOALS_MAX_DISTANCE: return scores.playerScoreCountVO.getGoalsByDistance(LONG_SHOT_DISTANCE);
    case COUNT_MATCHES_PLAYED: return counts.matchCountVO.matchesPlayed;
    case COUNT_MATCHES_WON: return counts.matchCountVO.matchesWon;
    case ROCKET_START: return scores.rocketStart;
    case LAST_MINUTE: return scores.lastMinute;
    case HATTRICK: return scores.hattrick;
    case TRUE_HATTRICK: return scores.trueHattrick;
    case COUNT_TOURNAMENTS: return counts.tournamentCountVO.tournamentsWon;
    case COUNT_CLASHES:
    case COUNT_MAX_CLASHES_PER_MATCH: break; // No counter feeds these two.
    }
    return 0;
}

} // namespace

void MissionsModel::beginMatch() {
    matchClashCountVO = {};
    matchScoreCountListVO = {};
    matchShootCountListVO = {};
    matchCountings.clear();
}

void MissionsModel::countInMatch(Counting counting) {
    // Run before it is stored, because a function that was moved from can't be relied on to be
    // callable.
    counting(*this);
    matchCountings.push_back(std::move(counting));
}

void MissionsModel::countMatchAgain() {
    // Moved out first: `beginMatch` clears the list, and `countInMatch` fills it again while the
    // loop runs. The match counters restart from zero, so nothing counts twice in them.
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
    // The match side has to be counted before this: with a record of 3, a fourth goal in this
    // match makes the record 4.
    keepRecord(lifetime.maxGoalsPerMatch, match.goals);
    keepRecord(lifetime.maxGoalsPerMatchByOnePlayer, match.getMaxGoalsByOnePlayer());
}

void MissionsModel::addKick(bool byPlayer, ShootResultEnum result) {
    // Pointers to members choose the counter and its record, so both sides and all four kinds
    // share one path. With a record of 2, a third missed pass raises the match count to 3 and the
    // record with it.
    const auto count = [this](bool forPlayer, Count ShootCountVO::*counter, Count ShootCountVO::*record) {
        ShootCountVO& lifetime = lifetimeCounts.globalShootCountListVO.side(forPlayer);
        ++(lifetime.*counter);
        keepRecord(lifetime.*record, ++(matchShootCountListVO.side(forPlayer).*counter));
    };
    switch (result) {
        using enum ShootResultEnum;
    case MISS_PASS: return count(byPlayer, &ShootCountVO::missedPasses, &ShootCountVO::maxMissedPassesPerMatch);
    case MISS_SHOT: return count(byPlayer, &ShootCountVO::missedShots, &ShootCountVO::maxMissedShotsPerMatch);
    // An interception or a catch is credited to the side that didn't kick, hence `!byPlayer`: a
    // shot by the computer that is caught counts for the player.
    case INTERCEPTED: return count(!byPlayer, &ShootCountVO::interceptions, &ShootCountVO::maxInterceptionsPerMatch);
    case HIT_TARGET_CATCH: return count(!byPlayer, &ShootCountVO::caughtBalls, &ShootCountVO::maxCaughtBallsPerMatch);
    // Nothing is counted here for these; a goal comes in through `addGoal`.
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

int MissionsModel::getCounter(MissionEnum mission) const {
    const std::int64_t counter = counterOf(mission, lifetimeCounts);
    // Held between 0 and the largest int before narrowing: with 32 bits, 3000000000 becomes
    // 2147483647 instead of wrapping.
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
