/*
 * Tests the Facebook login, the tied PlayFab account and the leaderboards against a server that
 * stands in for both services. Each test of the fixture first gives the server its users, accounts
 * and answers, then starts a game whose settings point to it, presses buttons and steps until the
 * screen shows the outcome. Two tests plant a saved login in a data folder beforehand, so that the
 * game starts with it. The last test runs without settings and expects the login to be refused.
 */
#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "base/layer/LayerModel.h"
#include "base/loca/Loca.h"
#include "base/localStorage/ILocalStorageService.h"
#include "platform/Files.h"
#include "platform/desktop/PictureFiles.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"
#include "support/MenuShortcuts.h"
#include "support/TempFolder.h"

namespace tormalo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A PNG of one colour.
std::string pictureOf(glm::ivec2 size, std::uint8_t red) {
    Bitmap bitmap(size);
    // Goes from texel to texel and sets only the first byte to the given red and the fourth to
    // full opacity.
    for (std::size_t texel = 0; texel < bitmap.bytes.size(); texel += Bitmap::CHANNELS)
        bitmap.bytes[texel] = red, bitmap.bytes[texel + 3] = 255;
    // The picture takes a detour through a file, since writePng() wants a path. The bytes are read
    // back into the returned string before the folder goes out of scope.
    const TempFolder folder;
    const std::string path = folder.path() + "/picture.png";
    writePng(bitmap, path);
    return readFile(path);
}

// The server belongs to the fixture and the games are locals of the tests, so it outlives them and
// keeps its accounts when a game restarts.
struct Social : testing::Test {
    BackendStandIn server;

    Settings settings() const {
        Settings settings;
        // Both services get the same address, so one server sees the calls to either and can tie
        // their accounts together.
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        settings.facebook.appId = "4242";
        settings.facebook.clientToken = "CLIENT-TOKEN";
        settings.facebook.graphUrl = server.url();
        settings.facebook.inviteLink = "https://tormalo.example/join";
        return settings;
    }

    bool isBlocked(TestGame& game) {
        // Whatever lies on the blocker layer counts, so this does not tell which part of the game
        // put it there.
        return !game.get<LayerModel>().getLayer(LayerConstants::BLOCKER).children().empty();
    }
};

TEST_F(Social, ADeviceLoginShowsItsCodeTiesTheBackendAccountAndOutlivesTheRun) {
    server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza");
    // The first time the game asks, the login is still pending; the next answer brings the token.
    // So the code stays on screen for a while before the login succeeds.
    server.setDeviceLoginAnswers({"pending", "TOKEN-ANA"});
    TestGame game({.settings = settings()});
    game.skipSplash();
    game.press("BUTTON_FACEBOOK");
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("AB12CD"); }, 2));
    EXPECT_TRUE(game.shows("https://www.facebook.com/device"));
    EXPECT_TRUE(game.shows(Loca::getString("FACEBOOK_LOGIN_CODE_TEXT")));
    EXPECT_THAT(game.device().links, ElementsAre("https://www.facebook.com/device"));
    game.step(0.5);
    keepShot(game, "device-login");

    // Waits for the blocker to go as well, because being authenticated does not yet mean that the
    // screen is free again.
    ASSERT_TRUE(game.stepUntil([&] { return game.get<FacebookService>().isAuthenticated() && !isBlocked(game); }, 10));
    EXPECT_EQ(game.get<FacebookModel>().myProfile->name, "Ana Maria Souza");
    game.step(0.5); // for the new name, which nobody waits for
    const std::string id = game.get<PlayFabService>().playFabId.value();
    // The backend holds "fb_" and the Facebook id as display name, here "fb_1001" for 1001, and
    // not the person's real name.
    EXPECT_EQ(server.account(id).displayName, "fb_1001");
    EXPECT_EQ(server.account(id).facebookId, "1001");
    EXPECT_FALSE(game.canPress("BUTTON_FACEBOOK")); // the overlay's button hides once logged in
    EXPECT_THAT(server.events(), Contains(HasSubstr("fb_mobile_activate_app")));
    EXPECT_THAT(server.events(), Contains(HasSubstr("fb_mobile_finished_loading")));

    // The token is sealed on the device, and a later run logs in to the backend with it.
    game.restart();
    game.skipSplash();
    EXPECT_TRUE(game.get<FacebookService>().isAuthenticated());
    EXPECT_EQ(game.get<PlayFabService>().playFabId, id);
    EXPECT_THAT(server.calls(), Contains("LoginWithFacebook"));
    EXPECT_THAT(server.faults(), IsEmpty());
}

TEST_F(Social, ACancelledOrDeclinedLoginTakesTheBlockerAway) {
    // The first pass cancels with the exit button, the second waits until the server declines.
    // Both must end in the same status, reported once.
    for (const bool isDeclined : {false, true}) {
        server.setDeviceLoginAnswers({"pending", "declined"});
        TestGame game({.settings = settings()});
        game.skipSplash();
        // Declared before the subscription, so that it is still there until the subscription has
        // ended.
        std::vector<FacebookLoginStatus> statuses;
        const Subscription listening = game.get<FacebookLoginStatusChangedSignal>().connect(
            [&](FacebookLoginStatus status) { statuses.push_back(status); });
        game.press("BUTTON_FACEBOOK");
        ASSERT_TRUE(game.stepUntil([&] { return game.shows("AB12CD"); }, 2));
        if (!isDeclined)
            game.press("BUTTON_EXIT");
        ASSERT_TRUE(game.stepUntil([&] { return !statuses.empty(); }, 5));
        EXPECT_THAT(statuses, ElementsAre(FacebookLoginStatus::FACEBOOK_LOGIN_CANCELLED));
        game.step(0.5);
        EXPECT_FALSE(isBlocked(game));
        EXPECT_FALSE(game.get<FacebookService>().isAuthenticated());
    }
}

TEST_F(Social, TheFriendsBoardListsTheFriendsWhoPlayByTheirNames) {
    // Each names the other as a friend. Bo also needs a backend account with his Facebook id,
    // since the board takes the stars from there.
    server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza", {"1002"});
    server.addFacebookUser("TOKEN-BO", "1002", "Bo Lindqvist", {"1001"});
    BackendStandIn::Account& friendAccount = server.addAccount("BO");
    friendAccount.facebookId = "1002";
    friendAccount.displayName = "fb_1002";
    friendAccount.statistics["stars"] = 40;
    // Has more stars than the friend but is nobody's friend, so the 90 must be missing from the
    // friends' board and appear on the social one.
    BackendStandIn::Account& stranger = server.addAccount("EVE");
    stranger.displayName = "fb_1003";
    stranger.statistics["stars"] = 90;
    server.setDeviceLoginAnswers({"TOKEN-ANA"});
    server.setPicture("1002", pictureOf({50, 50}, 220));
    server.setPicture("1001", pictureOf({4000, 4000}, 90)); // too large to be shown

    TestGame game({.settings = settings()});
    game.skipSplash();
    // The player's new name and first statistic are served late, and the friends' board must wait for them.
    server.delayCall("UpdateUserTitleDisplayName", 0.5);
    server.delayCall("UpdatePlayerStatistics", 0.5);
    game.press("BUTTON_LEADERBOARD");
    game.step(1);
    game.press("BUTTON_FRIENDS");
    game.step(0.5);
    EXPECT_TRUE(game.shows(Loca::getString("LEADERBOARD_CONNECT_WITH_FACEBOOK")));
    game.press("BUTTON_FACEBOOK");
    // Names are cut to the first name and the initial of the last: "Bo Lindqvist" becomes "Bo L."
    // and "Ana Maria Souza" becomes "Ana S.", without the middle name.
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("Bo L."); }, 10));
    EXPECT_TRUE(game.shows("40"));
    EXPECT_TRUE(game.shows("Ana S.")); // the player, at the second place, by name
    EXPECT_FALSE(game.shows("90"));    // no friend
    game.press("BUTTON_INVITE");
    // The invite link is percent-encoded to fit into the mail address, with : as %3A and / as %2F.
    EXPECT_EQ(game.device().links.back(), "mailto:?body=https%3A%2F%2Ftormalo.example%2Fjoin");
    std::vector<std::string> pictures;
    const auto picturesAsked = [&] {
        // The list is built anew each time the condition is asked, as the server returns all
        // requests so far and they would otherwise be added twice.
        pictures.clear();
        for (const auto& request : server.received())
            if (request.path.ends_with("/picture"))
                pictures.push_back(request.path);
        return pictures.size() >= 2;
    };
    // On a busy machine a request can take a while to reach the server.
    EXPECT_TRUE(game.stepUntil(picturesAsked, 5));
    // The requests may arrive in either order, but there must be one for each person and no more.
    EXPECT_THAT(pictures, testing::UnorderedElementsAre("/1001/picture", "/1002/picture"));
    keepShot(game, "leaderboard-friends");

    game.press("BUTTON_SOCIAL");
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("90"); }, 5));
    EXPECT_TRUE(game.shows("FB_Player")); // a stranger on the social network
    // The world's board from before the login is asked for again, for the player's new name.
    game.press("BUTTON_GLOBAL");
    // The 90 has to disappear too, otherwise the wait could end on the board shown before.
    ASSERT_TRUE(
        game.stepUntil([&] { return !game.shows("90") && game.shows(Loca::getString("LEADERBOARD_RANK") + " 1"); }, 5));
    EXPECT_TRUE(game.shows("Ana S."));
    // Once the name is known it replaces the general word for the player in his own row.
    EXPECT_FALSE(game.shows(Loca::getString("LEADERBOARD_YOU")));
    EXPECT_THAT(server.faults(), IsEmpty());
}

TEST_F(Social, TryingAgainReachesABackendThatWasOutOfReachWithTheSocialLogin) {
    server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza");
    BackendStandIn::Account& ana = server.addAccount("ANA");
    ana.facebookId = "1001";
    ana.displayName = "fb_1001";
    ana.statistics["starsglobal"] = 12;
    TempFolder folder;
    {
        // An earlier game leaves a login in the shared folder. The block ends it before the next
        // game opens the same folder. The expiry of 1LL << 50 is far enough ahead for the token to
        // count as valid.
        TestGame earlier({.dataFolder = folder.path()});
        earlier.get<ILocalStorageService>().saveString(
            FacebookService::TOKEN_KEY, nlohmann::json{{"token", "TOKEN-ANA"}, {"expiresAt", 1LL << 50}}.dump());
    }
    server.failNext(1000, 400, 1000);
    TestGame game({.dataFolder = folder.path(), .settings = settings()});
    game.skipSplash();
    // The saved token alone makes the player authenticated with Facebook, even while the backend
    // login fails. The test needs just this mix.
    ASSERT_TRUE(game.get<FacebookService>().isAuthenticated());
    ASSERT_FALSE(game.get<PlayFabService>().isLoggedIn());
    game.press("BUTTON_LEADERBOARD");
    ASSERT_TRUE(game.stepUntil([&] { return game.canPress("BUTTON_REFRESH"); }, 5));
    EXPECT_TRUE(game.shows(Loca::getString("LEADERBOARD_LOADING_SCORES_FAILED")));
    EXPECT_FALSE(isBlocked(game));

    // Ends the failures before the button is pressed, so that the new attempt gets through.
    server.failNext(0, 0, 0);
    game.press("BUTTON_REFRESH");
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("12"); }, 5));
    // The id is that of the account already tied to 1001, so the retry has logged in with Facebook
    // and not opened another account.
    EXPECT_EQ(game.get<PlayFabService>().playFabId, "ANA");
    EXPECT_TRUE(game.shows("Ana S."));
    game.step(0.5);
    EXPECT_FALSE(isBlocked(game));
}

TEST_F(Social, TheFriendsBoardTiesTheAccountThatTheStartUpCouldNot) {
    server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza", {"1002"});
    server.addFacebookUser("TOKEN-BO", "1002", "Bo Lindqvist", {"1001"});
    BackendStandIn::Account& bo = server.addAccount("BO");
    bo.facebookId = "1002";
    bo.displayName = "fb_1002";
    bo.statistics["stars"] = 40;
    TempFolder folder;
    {
        TestGame earlier({.dataFolder = folder.path()});
        earlier.get<ILocalStorageService>().saveString(
            FacebookService::TOKEN_KEY, nlohmann::json{{"token", "TOKEN-ANA"}, {"expiresAt", 1LL << 50}}.dump());
    }
    // The start-up falls back to the installation's own account, which does not hold the social one.
    server.failCall("LoginWithFacebook", 503, 1123);
    TestGame game({.dataFolder = folder.path(), .settings = settings()});
    game.skipSplash();
    ASSERT_TRUE(game.get<PlayFabService>().isLoggedIn());
    ASSERT_FALSE(game.get<PlayFabService>().isTiedToFacebook());
    game.press("BUTTON_LEADERBOARD");
    game.step(1);
    game.press("BUTTON_FRIENDS");
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("Bo L."); }, 5));
    EXPECT_TRUE(game.shows("Ana S."));
    EXPECT_TRUE(game.get<PlayFabService>().isTiedToFacebook());
    // Shows how the tie came about: the account in use was linked, after the login with Facebook
    // had failed.
    EXPECT_THAT(server.calls(), Contains("LinkFacebookAccount"));
}

TEST(SocialWithoutSettings, IsUnsupportedOffersNoLoginAndALoginFailsAtOnce) {
    TestGame game;
    game.skipSplash();
    EXPECT_FALSE(game.get<FacebookService>().isSupported());
    EXPECT_FALSE(game.canPress("BUTTON_FACEBOOK"));
    std::vector<FacebookLoginStatus> statuses;
    const Subscription listening = game.get<FacebookLoginStatusChangedSignal>().connect(
        [&](FacebookLoginStatus status) { statuses.push_back(status); });
    // Called directly, because without settings there is no button to press.
    game.get<FacebookService>().login();
    game.step(0.5);
    // Exactly one failure is reported, and neither a blocker nor an opened link may remain from
    // the attempt.
    EXPECT_THAT(statuses, ElementsAre(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED));
    EXPECT_TRUE(game.get<LayerModel>().getLayer(LayerConstants::BLOCKER).children().empty());
    EXPECT_THAT(game.device().links, IsEmpty());
}

} // namespace
} // namespace tormalo
