#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "base/layer/LayerModel.h"
#include "base/localStorage/ILocalStorageService.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void keepShot(GameHarness& game, const std::string& name) {
    if (const char* folder = std::getenv("TORMALO_SHOT_FOLDER"))
        game.shot(std::string(folder) + "/" + name + ".png");
}

struct Social : testing::Test {
    BackendStandIn server;

    Settings settings() const {
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        settings.facebook.appId = "4242";
        settings.facebook.clientToken = "CLIENT-TOKEN";
        settings.facebook.graphUrl = server.url();
        return settings;
    }

    bool isBlocked(TestGame& game) {
        return !game.get<LayerModel>().getLayer(LayerConstants::BLOCKER).children().empty();
    }
};

TEST_F(Social, ADeviceLoginShowsItsCodeTiesTheBackendAccountAndOutlivesTheRun) {
    server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza");
    server.setDeviceLoginAnswers({"pending", "TOKEN-ANA"});
    TestGame game({.settings = settings()});
    game.skipSplash();
    game.press("BUTTON_FACEBOOK");
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("AB12CD"); }, 2));
    EXPECT_THAT(game.device().links, ElementsAre("https://www.facebook.com/device"));
    game.step(0.5);
    keepShot(game, "device-login");

    ASSERT_TRUE(game.stepUntil([&] { return game.get<FacebookService>().isAuthenticated() && !isBlocked(game); }, 10));
    EXPECT_EQ(game.get<FacebookModel>().myProfile->name, "Ana Maria Souza");
    game.step(0.5); // for the new name, which nobody waits for
    const std::string id = game.get<PlayFabService>().playFabId.value();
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
    for (const bool isDeclined : {false, true}) {
        server.setDeviceLoginAnswers({"pending", "declined"});
        TestGame game({.settings = settings()});
        game.skipSplash();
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

TEST(SocialWithoutSettings, IsUnsupportedAndALoginFailsAtOnce) {
    TestGame game;
    game.skipSplash();
    EXPECT_FALSE(game.get<FacebookService>().isSupported());
    game.press("BUTTON_FACEBOOK");
    game.step(0.5);
    EXPECT_TRUE(game.get<LayerModel>().getLayer(LayerConstants::BLOCKER).children().empty());
    EXPECT_THAT(game.device().links, IsEmpty());
}

} // namespace
} // namespace tormalo
