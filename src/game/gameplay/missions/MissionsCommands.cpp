/*
 * Reads the missions from their configuration, restores the lifetime counts and turns them into
 * stars. Progress is recomputed from the counts each time rather than stored, so the missions have
 * to be parsed before the counts for the first check to reach them. That first check is silent;
 * later ones announce each mission whose stars changed.
 */
#include "game/gameplay/missions/MissionsCommands.h"

#include "base/assets/Assets.h"
#include "base/localStorage/LocalStorage.h"
#include "game/tracking/TormaloTrackingEvent.h"

#include <fmt/core.h>

namespace tormalo {
namespace {

// A missing group becomes an empty one, so an old save with only some groups can still be
// converted.
template <class Group>
Group loadOrEmpty(ILocalStorageService& storage, std::string_view key) {
    return storage.loadObject<Group>(key).value_or(Group());
}

} // namespace

std::vector<MissionVO> parseMissions(const XmlElement& missionsConfig) {
    std::vector<MissionVO> missions;
    for (const XmlElement& element : missionsConfig.child("missions").children("mission")) {
        MissionVO mission{.id = element.get<MissionEnum>("id"), .levels = {}};
        if (std::ranges::count(missions, mission.id, &MissionVO::id) > 0)
            element.fail(fmt::format("repeats the mission {}", nameOf(mission.id)));
        for (const XmlElement& level : element.child("levels").children("level")) {
            const int goal = level.as<int>();
            // Each level reached earns a star, so a level that is no higher than the one before could never count.
            if (goal <= (mission.levels.empty() ? 0 : mission.levels.back()))
                level.fail("is not above the level before it");
            // Levels rise strictly from above 0, which updateProgress relies on when it stops at
            // the first level above the counter: with 5, 10, 20 and a counter of 12 it gives 2
            // stars.
            mission.levels.push_back(goal);
        }
        if (mission.levels.empty())
            element.fail("has no levels");
        missions.push_back(std::move(mission));
    }
    return missions;
}

void ParseMissionConfigurationCommand::execute() {
    model.missions = parseMissions(Assets::xml("MissionsConfig"));
}

void LegacyLoadMissionCountsCommand::execute() {
    using namespace LocalStorage;
    // This group alone decides whether there is anything to convert.
    const auto clashes = storage.loadObject<ClashCountVO>(CLASH_COUNT);
    if (!clashes)
        return;
    const MissionCountsVO counts{
        .globalClashCountVO = *clashes,
        .matchCountVO = loadOrEmpty<MatchCountVO>(storage, MATCH_COUNT),
        .globalScoreCountListVO = loadOrEmpty<ScoreCountListVO>(storage, SCORE_COUNT),
        .globalShootCountListVO = loadOrEmpty<ShootCountListVO>(storage, SHOOT_COUNT),
        .tournamentCountVO = loadOrEmpty<TournamentCountVO>(storage, TOURNAMENT_COUNT),
    };

    // The old keys go only once the new item is safe, and first the one that sets this off: whenever it is
    // interrupted, the next start either does it all again or not at all.
    storage.saveObject(MissionCountsVO::ITEM_ID, counts);
    // Reads the new item back and compares it. If it differs, the old keys stay and a later run
    // can try again.
    if (storage.loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID) != counts)
        return;
    for (const std::string_view key : {CLASH_COUNT, MATCH_COUNT, SCORE_COUNT, SHOOT_COUNT, TOURNAMENT_COUNT})
        storage.saveObject(key, nullptr);
}

void ParseMissionCountsCommand::execute() {
    // Without saved data all counts start at 0.
    model.lifetimeCounts = data.value_or(MissionCountsVO());
    updateProgress.dispatch(true);
}

void UpdateMissionProgressCommand::execute() {
    for (MissionVO& mission : model.missions) {
        mission.counter = model.getCounter(mission.id, rules);
        // updateProgress must stand first: it also sets the stars, and with the operands swapped
        // the initial check would skip it and leave them at 0. The next check would then announce
        // stars earned long ago.
        if (mission.updateProgress() && !isInitialCheck)
            hasProgress.dispatch(mission);
    }
}

// The mission's name becomes part of the event name, while the star count travels as a parameter.
void MissionHasProgressCommand::execute() {
    trackEvent.dispatch({fmt::format("{}_{}", TormaloTrackingEvent::MISSION_PROGRESS, nameOf(mission.id)),
                         {{"stars", std::to_string(mission.stars)}}});
}

void SaveMissionCountsCommand::execute() {
    // The local save comes before the upload, and both take the same lifetime counts.
    storage.saveObject(MissionCountsVO::ITEM_ID, model.lifetimeCounts);
    upload.dispatch({PersistentItem(model.lifetimeCounts)});
    saveStarsStatistic.dispatch();
}

} // namespace tormalo
