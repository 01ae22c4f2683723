/*
 * Plays one whole path through a running game: the missions menu before a match, a won match, and
 * the menu again. The listener on the progress signal collects what the game announces meanwhile,
 * and that list is then compared with the numbers on screen. So the test ties the signal to the
 * menu without knowing how many missions one win moves on.
 */
#include "framework/controls/PopupManager.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"

namespace tormalo {
namespace {

using testing::Contains;
using testing::Field;

TEST(MissionsMenu, AStarEarnedInAMatchIsAnnouncedAndShownInTheMenu) {
    TestGame game;
    game.skipSplash();
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
    game.step(1);
    game.press("BUTTON_MISSIONS");
    game.step(1);
    const int levels = game.get<MissionsModel>().getMissionLevels();
    EXPECT_TRUE(game.shows(fmt::format("0/{}", levels)));
    EXPECT_TRUE(game.shows("0/1")) << "the first mission's bar";
    game.press("BUTTON_EXIT");
    game.step(1);

    std::vector<MissionVO> announced;
    // Declared after the vector that its handler writes to, so it is destroyed first and the
    // handler never outlives its target.
    const Subscription listening =
        game.get<MissionHasProgressSignal>().connect([&](const MissionVO& mission) { announced.push_back(mission); });
    const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
    game.startMatch(MatchType::TYPE_ONE_PLAYER, teams[0], teams[1]);
    finishMatchForPlayer(game, 1, 0);
    // The match counts as won once its result is left.
    ASSERT_TRUE(game.stepUntil([&] { return game.canPress("NEXT"); }, 10));
    game.press("NEXT");
    game.step(1);
    EXPECT_THAT(announced, Contains(Field(&MissionVO::id, MissionEnum::COUNT_MATCHES_WON)));
    ASSERT_EQ(game.screen(), "HOME");
    game.press("BUTTON_MISSIONS");
    game.step(1);
    // The total must equal the number of announcements: three announced missions would have to
    // read as 3 of all levels.
    EXPECT_TRUE(game.shows(fmt::format("{}/{}", announced.size(), levels)));
    // The first level asked for one win, shown before as 0/1. The win is not used up by it: the
    // next level asks for five and starts at 1/5.
    EXPECT_TRUE(game.shows("1/5")) << "the won match counts towards the next level";
}

} // namespace
} // namespace tormalo
