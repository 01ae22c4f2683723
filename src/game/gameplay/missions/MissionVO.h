#pragma once
/// A lifetime goal of the player: a counter, and the levels of it that earn a star each.

#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/rules/RulesModel.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace tormalo {

/// The goals of one player in one match that make a hat-trick.
inline constexpr Count HATTRICK_GOALS = 3;

/// Each mission has a row of `MISSION_KINDS`, in this order.
enum class MissionEnum {
    COUNT_CLASHES,
    COUNT_CLASHES_WON,
    COUNT_MAX_CLASHES_PER_MATCH,
    COUNT_INTERCEPTIONS,
    COUNT_MAX_INTERCEPTIONS_PER_MATCH,
    COUNT_MISSED_PASSES,
    COUNT_MAX_MISSED_PASSES_PER_MATCH,
    COUNT_CAUGHT_BALLS,
    COUNT_MAX_CAUGHT_BALLS_PER_MATCH,
    COUNT_GOALS,
    COUNT_GOALS_BY_DEF,
    COUNT_GOALS_MAX_DISTANCE,
    COUNT_MATCHES_PLAYED,
    COUNT_MATCHES_WON,
    ROCKET_START,
    LAST_MINUTE,
    HATTRICK,
    TRUE_HATTRICK,
    COUNT_TOURNAMENTS,
};

/// What a mission's counter reads: the lifetime counts, under the rules as loaded.
struct MissionSources {
    const MissionCountsVO& counts;
    const RulesModel& rules;
};

/// Counters may be read off a save of any size, so they are wider than a mission's `int`.
using MissionCounter = std::int64_t (*)(const MissionSources& sources);
/// The most that a counter can reach under these rules: a level above it can never be earned.
using MissionReach = int (*)(const RulesModel& rules);

namespace missionReach {

constexpr int unbounded(const RulesModel&) {
    return std::numeric_limits<int>::max();
}

/// A record of one match counts at most one for each action of it, extra time included.
constexpr int actionsOfAMatch(const RulesModel& rules) {
    const int units = 2 * (rules.unitsPerHalfTime + rules.unitsPerExtraTime);
    return rules.timeCountMode == TimeCountEnum::TURNS ? units * rules.actionsPerTurn : units;
}

} // namespace missionReach

/// What a mission counts. `name` is the enumerator's, that of the missions file, and the end of its text keys
/// "MISSION_TITLE_" and "MISSION_TEXT_".
struct MissionKind {
    std::string_view name;
    MissionCounter counter;
    MissionReach reach = missionReach::unbounded;
};

inline constexpr std::array MISSION_KINDS{
    MissionKind{"COUNT_CLASHES",
                [](const MissionSources& read) -> std::int64_t { return read.counts.globalClashCountVO.clashes; }},
    MissionKind{"COUNT_CLASHES_WON",
                [](const MissionSources& read) -> std::int64_t { return read.counts.globalClashCountVO.clashesWon; }},
    MissionKind{
        "COUNT_MAX_CLASHES_PER_MATCH",
        [](const MissionSources& read) -> std::int64_t { return read.counts.globalClashCountVO.maxClashesPerMatch; },
        missionReach::actionsOfAMatch},
    MissionKind{"COUNT_INTERCEPTIONS",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.interceptions;
                }},
    MissionKind{"COUNT_MAX_INTERCEPTIONS_PER_MATCH",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.maxInterceptionsPerMatch;
                },
                missionReach::actionsOfAMatch},
    MissionKind{"COUNT_MISSED_PASSES",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.missedPasses;
                }},
    MissionKind{"COUNT_MAX_MISSED_PASSES_PER_MATCH",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.maxMissedPassesPerMatch;
                },
                missionReach::actionsOfAMatch},
    MissionKind{"COUNT_CAUGHT_BALLS",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.caughtBalls;
                }},
    MissionKind{"COUNT_MAX_CAUGHT_BALLS_PER_MATCH",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalShootCountListVO.playerShootCountVO.maxCaughtBallsPerMatch;
                },
                missionReach::actionsOfAMatch},
    MissionKind{"COUNT_GOALS",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalScoreCountListVO.playerScoreCountVO.goals;
                }},
    MissionKind{"COUNT_GOALS_BY_DEF",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalScoreCountListVO.playerScoreCountVO.getByRolePosition(
                        RolePositionEnum::DEFENDER);
                }},
    // Goals from as far as a field player shoots. Its texts say how far that is.
    MissionKind{"COUNT_GOALS_MAX_DISTANCE",
                [](const MissionSources& read) -> std::int64_t {
                    return read.counts.globalScoreCountListVO.playerScoreCountVO.getGoalsByDistance(
                        read.rules.playerShootFields);
                },
                [](const RulesModel& rules) {
                    return rules.shotAccuracyAt(rules.playerShootFields) > 0 ? missionReach::unbounded(rules) : 0;
                }},
    MissionKind{"COUNT_MATCHES_PLAYED",
                [](const MissionSources& read) -> std::int64_t { return read.counts.matchCountVO.matchesPlayed; }},
    MissionKind{"COUNT_MATCHES_WON",
                [](const MissionSources& read) -> std::int64_t { return read.counts.matchCountVO.matchesWon; }},
    MissionKind{
        "ROCKET_START",
        [](const MissionSources& read) -> std::int64_t { return read.counts.globalScoreCountListVO.rocketStart; }},
    MissionKind{
        "LAST_MINUTE",
        [](const MissionSources& read) -> std::int64_t { return read.counts.globalScoreCountListVO.lastMinute; }},
    MissionKind{"HATTRICK",
                [](const MissionSources& read) -> std::int64_t { return read.counts.globalScoreCountListVO.hattrick; }},
    // Each goal takes an action of the first half at least.
    MissionKind{
        "TRUE_HATTRICK",
        [](const MissionSources& read) -> std::int64_t { return read.counts.globalScoreCountListVO.trueHattrick; },
        [](const RulesModel& rules) {
            const int actions = rules.timeCountMode == TimeCountEnum::TURNS
                                    ? rules.unitsPerHalfTime * rules.actionsPerTurn
                                    : rules.unitsPerHalfTime;
            return actions >= static_cast<int>(HATTRICK_GOALS) ? missionReach::unbounded(rules) : 0;
        }},
    MissionKind{
        "COUNT_TOURNAMENTS",
        [](const MissionSources& read) -> std::int64_t { return read.counts.tournamentCountVO.tournamentsWon; }},
};

constexpr auto namesOf(MissionEnum) {
    std::array<std::string_view, MISSION_KINDS.size()> names{};
    std::ranges::transform(MISSION_KINDS, names.begin(), &MissionKind::name);
    return names;
}
static_assert(namesAreSpellings<MissionEnum>(), "each row of MISSION_KINDS stands where its enumerator does");

constexpr const MissionKind& kindOf(MissionEnum mission) {
    return MISSION_KINDS.at(static_cast<std::size_t>(mission));
}

struct MissionVO {
    MissionEnum id;
    std::vector<int> levels;
    int counter = 0;
    int stars = 0;

    int levelAmount() const { return static_cast<int>(levels.size()); }
    bool isDone() const { return stars == levelAmount(); }

    /// The level that is to be reached next; 0 when there is none.
    int currentGoal() const { return isDone() ? 0 : levels.at(stars); }

    /// Gives a star for each level before the first that is above the counter. Says whether the stars changed.
    bool updateProgress() {
        const auto next = std::ranges::find_if(levels, [this](int level) { return level > counter; });
        const int reached = static_cast<int>(next - levels.begin());
        return std::exchange(stars, reached) != reached;
    }
};

} // namespace tormalo
