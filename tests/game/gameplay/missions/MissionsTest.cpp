/*
 * Checks how missions are read from XML and how a counter turns into stars and a next goal. Each
 * test feeds small mission elements through one helper that wraps them into a full document, then
 * either moves the counter of the parsed mission or expects the parser to throw.
 */
#include "game/gameplay/missions/MissionsCommands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes only the mission elements; the root around them is added here. The document's name matters
// too, since the error messages are expected to carry it.
std::vector<MissionVO> parse(std::string_view missions) {
    const std::string text = fmt::format("<root><missions>{}</missions></root>", missions);
    return parseMissions(XmlDocument("Missions.xml", text).root());
}

TEST(Missions, ALevelReachedIsAStarAndTheNextLevelIsTheGoal) {
    MissionVO mission = parse("<mission><id>COUNT_GOALS</id><levels><level>5</level><level>15</level>"
                              "<level>50</level></levels></mission>")
                            .front();
    struct Step {
        int counter;
        int stars;
        int goal;
    };
    // Stars are the number of levels reached, and the goal is the first level above them: 4 gives
    // no star and goal 5, 5 gives one star and goal 15. From 5 to 49 the counter passes 15 without
    // stopping there and still gets its second star.
    for (const auto& [counter, stars, goal] : {Step{0, 0, 5}, Step{4, 0, 5}, Step{5, 1, 15}, Step{49, 2, 50}}) {
        mission.counter = counter;
        mission.updateProgress();
        EXPECT_EQ(mission.stars, stars) << counter;
        EXPECT_EQ(mission.currentGoal(), goal) << counter;
    }
    // Beyond the last level of 50 no goal is left, so the mission is done.
    mission.counter = 80;
    mission.updateProgress();
    EXPECT_TRUE(mission.isDone());
}

TEST(Missions, NamesTheFileAndTheFaultOfABadMission) {
    // The list type is spelled out because nested braces alone give the loop no type to deduce.
    for (const auto& [missions, fault] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"<mission><id>COUNT_FLIGHTS</id><levels><level>1</level></levels></mission>", "COUNT_FLIGHTS"},
             {"<mission><id>COUNT_GOALS</id><levels/></mission>", "has no levels"},
             {"<mission><id>COUNT_GOALS</id><levels><level>5</level><level>5</level></levels></mission>",
              "not above the level before it"},
             {"<mission><id>COUNT_GOALS</id><levels><level>5</level></levels></mission>"
              "<mission><id>COUNT_GOALS</id><levels><level>9</level></levels></mission>",
              "repeats the mission COUNT_GOALS"},
         })
        EXPECT_THAT([missions = missions] { parse(missions); },
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("Missions.xml"), HasSubstr(fault))))
            << missions;
}

} // namespace
} // namespace tormalo
