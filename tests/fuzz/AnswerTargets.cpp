/*
 * Gives the fuzzer a target that hands its input to the PlayFab and Facebook services as the body
 * of every HTTP answer. EchoHttp holds the requests, World keeps what the services need and moves
 * time on, and readAnswer builds both services anew for each input and calls them in the order of
 * a login and the requests after it. An exception that gets out becomes a FuzzFault. The seeds are
 * well-formed answers of several kinds, one of which then answers all requests of a run.
 */
#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "base/localStorage/LocalStorageService.h"
#include "fuzz/Fuzz.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

#include <map>

namespace tormalo::fuzz {
namespace {

/// Answers every request, at the next poll, with the input.
class EchoHttp : public Http {
public:
    std::string body;

    // The request itself is dropped, since the answer does not depend on it. Ids start at 1 and
    // grow, so the map answers in the order of sending.
    RequestId send(HttpRequest, Handler handler) override {
        waiting_.emplace(++lastId_, std::move(handler));
        return lastId_;
    }
    void cancel(RequestId id) override { waiting_.erase(id); }
    void poll() override {
        // What the handlers send now is answered at the next poll.
        for (auto& [id, handler] : std::exchange(waiting_, {}))
            handler(HttpAnswer{.status = 200, .headers = {{"content-type", "application/json"}}, .body = body});
    }
    std::size_t pending() const override { return waiting_.size(); }

private:
    RequestId lastId_ = 0;
    std::map<RequestId, Handler> waiting_;
};

/// Beyond the time of every request and every retry, an upload's included.
constexpr double LONGEST_WAIT_SECONDS = 90;

/// What the two online services stand on, made once.
struct World {
    // The folder comes first because the device is built with its path. The world outlives the
    // inputs, so the clock, the storage and the models carry over from one input to the next.
    TempFolder folder;
    struct Device : VirtualDevice {
        using VirtualDevice::VirtualDevice;
        EchoHttp echo;
        Http& http() override { return echo; }
    } device{DeviceFacts{.dataFolder = folder.path()}};
    Settings settings = [] {
        Settings settings;
        settings.playFab.titleId = "A1B2C";
        settings.facebook.appId = "12345";
        settings.facebook.clientToken = "token";
        return settings;
    }();
    LocalStorageService storage;
    Stage stage{{960, 640}};
    BackendDataUpdatedSignal dataUpdated;
    BackendErrorSignal errors;
    LeaderboardUpdatedSignal leaderboardUpdated;
    BackendSocialLoginSignal socialLogin;
    FacebookModel facebookModel;
    FacebookLoginStartedSignal loginStarted;
    FacebookLoginStatusChangedSignal statusChanged;
    FacebookLoginCodeSignal loginCode;

    void pass(double seconds) {
        constexpr double STEP = 0.5;
        // Each step moves the clock, then the frame, then the answers, so a request sent during
        // the frame is answered in the same step. A wait of 90 seconds makes 180 steps, and a wait
        // between steps is rounded up.
        for (double passed = 0; passed < seconds; passed += STEP) {
            device.time += STEP;
            stage.enterFrame.dispatch(STEP);
            device.echo.poll();
        }
    }
};

/// Every answer, whatever it holds, ends its request: nothing escapes to stop the game.
bool readAnswer(std::string_view input) {
    static World world;
    world.device.echo.body = input;
    try {
        // Declared before the service because the login's handler writes to it by reference, so it
        // must outlive the service. It is also the result: whether the input passed as a login.
        bool isLoggedIn = false;
        PlayFabService backend(world.device, world.settings, world.storage, world.stage, world.dataUpdated,
                               world.errors, world.leaderboardUpdated, world.socialLogin);
        backend.init();
        backend.initialLogin(std::nullopt, [&](bool success) { isLoggedIn = success; });
        world.pass(LONGEST_WAIT_SECONDS);
        // The calls of a logged-in player are reached only by inputs that the login accepts, and
        // the same body then answers them too.
        if (isLoggedIn) {
            backend.getUserData([](bool) {});
            backend.savePersistentData({PersistentItem(HistoryModeProgressVO{})});
            backend.updateUserStatistics("stars", 3);
            backend.loadLeaderBoard(LeaderboardType::TYPE_GLOBAL);
            backend.loginWithFacebook("token", "1");
            world.pass(LONGEST_WAIT_SECONDS);
        }

        FacebookService social(world.device, world.settings, world.storage, world.stage, world.facebookModel,
                               world.loginStarted, world.statusChanged, world.loginCode);
        social.createExtension();
        social.init(world.settings.facebook.appId);
        social.login();
        // The wait comes before the profile and the friends are asked for, so that the login has
        // had its answers by then.
        world.pass(LONGEST_WAIT_SECONDS);
        social.getMyFacebookProfile();
        social.getFriendsThatPlayApp();
        world.pass(LONGEST_WAIT_SECONDS);
        social.cancelLogin();
        return isLoggedIn;
    } catch (const std::exception& fault) {
        throw FuzzFault(std::string("an answer stopped the game: ") + fault.what());
    }
}

std::vector<std::string> answers() {
    // These cover a login, an account, stored data, a leaderboard, a refusal that asks for a later
    // retry, and the steps of a login by device code with its profile and its errors.
    return {
        R"({"code":200,"status":"OK","data":{"PlayFabId":"4F2A","SessionTicket":"T-1","NewlyCreated":false}})",
        R"({"code":200,"status":"OK","data":{"AccountInfo":{"PlayFabId":"4F2A","TitleInfo":{"DisplayName":"fb_1"},"FacebookInfo":{"FacebookId":"1"}}}})",
        R"({"code":200,"status":"OK","data":{"Data":{"HistoryModeProgress":{"Value":"eJxjYAAAAAIAAQ==","LastUpdated":"2024-01-01T00:00:00Z"}},"DataVersion":3}})",
        R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"4F2A","DisplayName":"Ana","StatValue":7,"Position":0}],"Version":1}})",
        R"({"code":429,"status":"TooManyRequests","error":"APIClientRequestRateLimitExceeded","errorCode":1199,"errorMessage":"slow down","retryAfterSeconds":2})",
        R"({"device_code":"D","user_code":"ABCD1234","verification_uri":"https://www.facebook.com/device","expires_in":420,"interval":5})",
        R"({"access_token":"EAAB","expires_in":5183944})",
        R"({"id":"1","name":"Ana Maria","data":[{"id":"2","name":"Bo"}],"paging":{}})",
        R"({"error":{"message":"authorization_pending","code":31,"error_subcode":1349174}})",
    };
}

} // namespace

// Besides the reader and its seeds, the target lists fragments of JSON: the punctuation, the field
// names that the services' answers use, and values that are hard to read. Among them are a text in
// place of a truth value, a negative number and 1e400, which is beyond the range of a double.
std::vector<Target> answerTargets() {
    return {{"answers",
             &readAnswer,
             &answers,
             {"{",
              "}",
              "[",
              "]",
              "\"",
              ":",
              ",",
              "null",
              "true",
              "false",
              "\"yes\"",
              "-1",
              "1e400",
              "0",
              "\"data\":",
              "\"NewlyCreated\":",
              "\"interval\":",
              "\"expires_in\":",
              "\"PlayFabId\":",
              "{}",
              "[]"}}};
}

} // namespace tormalo::fuzz
