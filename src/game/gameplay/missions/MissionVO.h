#pragma once
/// A lifetime goal of the player: a counter, and the levels of it that earn a star each.

#include "framework/util/EnumNames.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tormalo {

/// The names are those of the missions file, and the ends of the text keys "MISSION_TITLE_" and "MISSION_TEXT_".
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
constexpr auto namesOf(MissionEnum) {
    return enumNames("COUNT_CLASHES", "COUNT_CLASHES_WON", "COUNT_MAX_CLASHES_PER_MATCH", "COUNT_INTERCEPTIONS",
                     "COUNT_MAX_INTERCEPTIONS_PER_MATCH", "COUNT_MISSED_PASSES", "COUNT_MAX_MISSED_PASSES_PER_MATCH",
                     "COUNT_CAUGHT_BALLS", "COUNT_MAX_CAUGHT_BALLS_PER_MATCH", "COUNT_GOALS", "COUNT_GOALS_BY_DEF",
                     "COUNT_GOALS_MAX_DISTANCE", "COUNT_MATCHES_PLAYED", "COUNT_MATCHES_WON", "ROCKET_START",
                     "LAST_MINUTE", "HATTRICK", "TRUE_HATTRICK", "COUNT_TOURNAMENTS");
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
