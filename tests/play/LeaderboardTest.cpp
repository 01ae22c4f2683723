#include "base/backend/PlayFabService.h"
#include "base/loca/Loca.h"
#include "base/localStorage/LocalStorage.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gui/menu/leaderboard/LeaderboardMenuView.h"
#include "platform/Md5.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view CUSTOM_ID = "fedcba9876543210fedcba9876543210";

struct LeaderboardTest : testing::Test {
    BackendStandIn server;
    TempFolder folder;

    /// The player is "OWN" with the given stars; the others rank below and above.
    TestGame& open(int others, int ownStars) {
        BackendStandIn::Account& own = server.addAccount("OWN");
        own.customIds.insert(std::string(CUSTOM_ID));
        // With 0 stars the account gets no entry at all, so the player has no value on the board
        // rather than a value of zero.
        if (ownStars > 0)
            own.statistics["starsglobal"] = ownStars;
        // The names repeat after seven accounts. The first three go to the best three players, so
        // the podium meets an empty name, one with the fb_ prefix and one with a letter outside
        // ASCII.
        const std::vector<std::string> names{
            "", "fb_100001", "Zoë", "Владимир Маяковский", "東京のサッカー少年", "AVeryLongDisplayNameXYZ", "Ana"};
        for (int other = 0; other < others; ++other) {
            BackendStandIn::Account& account = server.addAccount(fmt::format("P{:03}", other));
            account.displayName = names[other % names.size()];
            // The others have 200, 198, 196 stars and so on, all even, so an odd own total ties
            // with nobody. With 101 own stars among a hundred others, P049 has 102 and P050 has
            // 100, which puts the player at place 51.
            account.statistics["starsglobal"] = 200 - other * 2;
        }
        {
            // A first game stores the id that the server knows for "OWN". The block ends that game
            // before the next one opens the same folder, and from the stored id the next one logs
            // in as this account instead of a new one.
            TestGame earlier({.dataFolder = folder.path()});
            earlier.get<ILocalStorageService>().saveString(LocalStorage::PLAY_FAB_CUSTOM_ID, CUSTOM_ID);
        }
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        settings.facebook = {.appId = "4242", .clientToken = "CLIENT-TOKEN", .graphUrl = server.url()};
        game.emplace(HarnessOptions{.dataFolder = folder.path(), .settings = settings});
        game->skipSplash();
        game->press("BUTTON_LEADERBOARD");
        // The wait ends at either outcome, a board with a first place or the request to connect,
        // and gives up after five seconds. It is an EXPECT because GoogleTest's ASSERT macros
        // can't be used in a function that returns a value.
        EXPECT_TRUE(game->stepUntil(
            [&] {
                return game->shows(Loca::getString("LEADERBOARD_RANK") + " 1") ||
                       game->shows(Loca::getString("LEADERBOARD_CONNECT_WITH_FACEBOOK"));
            },
            5));
        game->step(1);
        return *game;
    }

    /// A new total, which the board's next showing has to ask the backend for.
    void earnAStarAndOpenTheBoardAgain() {
        // Needs open() to have run and the board to be showing, as BUTTON_EXIT is pressed from
        // there. It returns right after the last press, so a caller has to wait for the load
        // itself.
        game->get<HistoryModeModel>().setPersistenceDataVO(
            {.eventProgress = {{.id = 1, .group = {{.stars = std::vector{1, 0, 0}}}}}});
        game->get<SaveHistoryModeProgressSignal>().dispatch();
        game->step(1);
        game->press("BUTTON_EXIT");
        game->step(1);
        game->press("BUTTON_LEADERBOARD");
    }

    // Empty until open() has prepared the accounts and settings. As the last member it is
    // destroyed first, while the server and the folder that it uses still exist.
    std::optional<TestGame> game;
};

TEST_F(LeaderboardTest, OneEntryStandsOnThePodiumAsTheOwn) {
    TestGame& later = open(0, 7);
    EXPECT_TRUE(later.shows(Loca::getString("LEADERBOARD_YOU")));
    EXPECT_TRUE(later.shows("7"));
    EXPECT_FALSE(later.canPress("BUTTON_INVITE"));
    EXPECT_TRUE(later.shows(Loca::getString("LEADERBOARD_CLIMB"))) << "in the list's room, which nobody fills";
    keepShot(later, "leaderboard-one");
}

TEST_F(LeaderboardTest, AHundredEntriesFillThePodiumAndAListThatScrollsToTheOwnPlace) {
    TestGame& shown = open(100, 101);
    // P000 has an empty name and appears under a made-up one of 14 characters: the seven of
    // "Player_" and the first seven digits of its id's MD5.
    const std::vector<std::string> texts = shown.texts();
    // The podium: the three best, named by the rules for names.
    EXPECT_THAT(texts, Contains(("Player_" + md5Hex("P000")).substr(0, 14)));
    EXPECT_THAT(texts, Contains("FB_Player"));
    EXPECT_THAT(texts, Contains("Zoë"));
    // The list around the own place, which is in view.
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_YOU")));
    EXPECT_TRUE(shown.shows("101"));
    EXPECT_THAT(texts, Not(Contains("1.")));
    EXPECT_FALSE(shown.shows(Loca::getString("LEADERBOARD_CLIMB")));
    keepShot(shown, "leaderboard-hundred");
}

TEST(LeaderboardWithoutStars, ShowsTheNewPlayerAloneAtTheFirstPlace) {
    TestGame game; // on the embedded backend, where nobody has a value yet
    game.skipSplash();
    game.press("BUTTON_LEADERBOARD");
    // Waiting for the first place also proves that the board loads without any account set up
    // beforehand.
    ASSERT_TRUE(game.stepUntil([&] { return game.shows(Loca::getString("LEADERBOARD_RANK") + " 1"); }, 5));
    game.step(1);
    EXPECT_TRUE(game.shows(Loca::getString("LEADERBOARD_YOU")));
    EXPECT_TRUE(game.shows("0"));
    EXPECT_FALSE(game.shows(Loca::getString("LEADERBOARD_RANK") + " 2"));
    // Without the social network's settings nothing offers its boards or a login.
    EXPECT_TRUE(game.canPress("BUTTON_GLOBAL"));
    EXPECT_FALSE(game.canPress("BUTTON_SOCIAL"));
    EXPECT_FALSE(game.canPress("BUTTON_FRIENDS"));
    EXPECT_FALSE(game.canPress("BUTTON_FACEBOOK"));
    keepShot(game, "leaderboard-new-player");
}

TEST_F(LeaderboardTest, APlayerWithoutStarsIsListedAfterTheOthersWithoutAPlace) {
    TestGame& shown = open(5, 0);
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_RANK") + " 3"));
    EXPECT_TRUE(shown.shows("–"));
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_YOU")));
}

TEST_F(LeaderboardTest, AHeldBoardIsShownAgainUntilTheStarTotalChanges) {
    TestGame& shown = open(5, 0);
    // Counts the log anew at each call and by the exact name, so calls of
    // GetLeaderboardAroundPlayer don't add to it.
    const auto loads = [&] { return std::ranges::count(server.calls(), "GetLeaderboard"); };
    EXPECT_EQ(loads(), 1);
    shown.press("BUTTON_EXIT");
    shown.step(1);
    shown.press("BUTTON_LEADERBOARD");
    shown.step(1);
    EXPECT_EQ(loads(), 1);
    // A new total asks the backend again.
    earnAStarAndOpenTheBoardAgain();
    ASSERT_TRUE(shown.stepUntil([&] { return loads() == 2; }, 5));
    shown.step(1);
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_YOU")));
}

TEST_F(LeaderboardTest, OnlyTheBoardsOwnFailureTakesItAwayAndTheWorldsOffersAnotherTry) {
    TestGame& shown = open(5, 10);
    // This error comes from no request of the board, so the own 10 stars must still be there half
    // a second later.
    shown.get<BackendErrorSignal>().dispatch({.httpCode = 503}); // a save that failed meanwhile
    shown.step(0.5);
    EXPECT_TRUE(shown.shows("10"));

    // A new total needs a new board, which fails.
    server.failCall("GetLeaderboardAroundPlayer", 400, 1000);
    // Without a new total the held board would come back without a call, and the failure set above
    // would never be met.
    earnAStarAndOpenTheBoardAgain();
    ASSERT_TRUE(shown.stepUntil([&] { return shown.canPress("BUTTON_REFRESH"); }, 5));
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_LOADING_SCORES_FAILED")));
    EXPECT_FALSE(shown.canPress("BUTTON_FACEBOOK")); // the world's board needs no social login
}

TEST_F(LeaderboardTest, TheSocialBoardsWantALoginAndAFailedLoadOffersNoBoard) {
    TestGame& shown = open(5, 10);
    shown.press("BUTTON_SOCIAL");
    shown.step(0.5);
    EXPECT_TRUE(shown.shows(Loca::getString("LEADERBOARD_CONNECT_WITH_FACEBOOK")));
    keepShot(shown, "leaderboard-no-connection");
    shown.press("BUTTON_GLOBAL");
    shown.step(0.5);
    // The world's board returns with the own total, which none of the five others has, as theirs
    // run from 200 down to 192.
    EXPECT_TRUE(shown.shows("10"));
    EXPECT_THAT(shown.popups(), IsEmpty());
}

} // namespace
} // namespace tormalo
