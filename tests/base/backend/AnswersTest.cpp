/*
 * Feeds damaged answers of the hosted backend and the social network to the game and checks that
 * the fault is named while the value stays out of the message. The first tests call the readers
 * directly with literal bodies. The later ones run a whole game against a test server, damage the
 * answer to one call and watch what follows: the request fails, the game stays usable, and once
 * the damage is lifted the next attempt works. Damage is a function from body to body, so the
 * server's own answer is the starting point and the rest of it stays valid.
 */
#include "base/backend/PlayFabAnswers.h"
#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookAnswers.h"
#include "base/facebook/FacebookService.h"
#include "base/layer/LayerModel.h"
#include "base/localStorage/LocalStorage.h"
#include "game/backend/BackendSyncCommands.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One row of the table below: which reader gets which body, and the part of the message that must
// come back. The views point at string literals, which outlive the table.
struct Deviation {
    std::string_view reader;
    std::function<void(std::string_view)> read;
    std::string_view body;
    std::string_view fault;
};

/// The hosted backend's readers take a call's data, which the transport has already found to be JSON.
template <class T>
std::function<void(std::string_view)> ofData(T (*read)(const nlohmann::json&)) {
    // Parsing happens here, before the reader is called, so a body that is not JSON would fail
    // with the parser's own exception and not with an AnswerFault.
    return [read](std::string_view body) { read(nlohmann::json::parse(body)); };
}

template <class T>
std::function<void(std::string_view)> ofBody(T (*read)(std::string_view)) {
    // These readers get the raw text and find broken JSON themselves, which is why the rows with
    // cut bodies belong to them.
    return [read](std::string_view body) { read(body); };
}

TEST(Answers, EveryDeviationNamesItsFieldAndNeverItsValue) {
    const auto login = ofData(readLoginAnswer);
    const auto account = ofData(readAccountInfoAnswer);
    const auto records = ofData(readUserDataAnswer);
    const auto version = ofData(readDataVersionAnswer);
    const auto board = ofData(readLeaderboardAnswer);
    const auto device = ofBody(readDeviceLoginAnswer);
    const auto token = ofBody(readTokenAnswer);
    const auto error = ofBody(readGraphError);
    const auto profile = ofBody(readProfileAnswer);
    const auto friends = ofBody(readFriendsAnswer);
    // A fault gives the path to the field, with list entries counted from 0. SECRET stands where a
    // value could leak into the message. The numbers probe ranges as well: 1.5 has a fraction,
    // 4294967296 is one more than 32 bits can hold, and 1e300 is a number but too large for an
    // interval.
    const Deviation deviations[] = {
        {"login", login, R"({"SessionTicket":"T","PlayFabId":"P","NewlyCreated":"SECRET"})",
         "data.NewlyCreated must be true or false"},
        {"login", login, R"({"PlayFabId":"P"})", "data.SessionTicket is missing"},
        {"login", login, R"({"SessionTicket":["SECRET"],"PlayFabId":"P"})", "data.SessionTicket must be a text"},
        {"login", login, R"("SECRET")", "data must be an object"},
        {"account", account, R"({"AccountInfo":7})", "data.AccountInfo must be an object"},
        {"account", account, R"({})", "data.AccountInfo is missing"},
        {"account", account, R"({"AccountInfo":{"TitleInfo":{"DisplayName":7}}})",
         "data.AccountInfo.TitleInfo.DisplayName must be a text"},
        {"account", account, R"({"AccountInfo":{"FacebookInfo":"SECRET"}})",
         "data.AccountInfo.FacebookInfo must be an object"},
        {"records", records, R"({"Data":["SECRET"]})", "data.Data must be an object"},
        {"records", records, R"({"Data":{"MissionCounts":{"Value":17}}})", "Value must be a text"},
        {"records", records, R"({"Data":{"MissionCounts":"SECRET"}})", "must be an object"},
        {"records", records, R"({"Data":{},"DataVersion":"3"})", "data.DataVersion must be a whole number"},
        {"version", version, R"({"DataVersion":1.5})", "data.DataVersion must be a whole number"},
        {"version", version, R"({"DataVersion":4294967296})", "data.DataVersion must be a whole number"},
        {"board", board, R"({"Leaderboard":{}})", "data.Leaderboard must be a list"},
        {"board", board, R"({"Leaderboard":[{"StatValue":1}]})", "data.Leaderboard[0].PlayFabId is missing"},
        {"board", board, R"({"Leaderboard":[{"PlayFabId":"P","StatValue":"SECRET"}]})",
         "data.Leaderboard[0].StatValue must be a whole number"},
        {"board", board, R"({"Leaderboard":[{"PlayFabId":"P"},{"PlayFabId":"Q","Position":-1e30}]})",
         "data.Leaderboard[1].Position must be a whole number"},
        {"device login", device, R"({"code":"C","user_code":"U","verification_uri":"https://f/d","interval":"5"})",
         "the answer.interval must be a number"},
        {"device login", device,
         R"({"code":"C","user_code":"U","verification_uri":"https://f/d","expires_in":"SECRET"})",
         "the answer.expires_in must be a number"},
        {"device login", device, R"({"code":"C","user_code":"U","verification_uri":"https://f/d","interval":1e300})",
         "the answer.interval is out of range"},
        {"device login", device, R"({"code":"C","user_code":"U","verification_uri":"http://SECRET"})",
         "no secure address"},
        {"device login", device, R"({"code":"C","user_code":"U","verifi)", "the answer is not JSON"},
        {"device login", device, R"({"user_code":"U","verification_uri":"https://f/d"})", "the answer.code is missing"},
        {"token", token, R"({"access_token":"SECRET","expires_in":"5000"})", "the answer.expires_in must be a number"},
        {"token", token, R"({"expires_in":5000})", "the answer.access_token is missing"},
        {"token", token, R"({"access_token":"")", "the answer is not JSON"},
        {"error", error, R"({"error":"SECRET"})", "the answer.error must be an object"},
        {"error", error, R"({"error":{"code":"190"}})", "the answer.error.code must be a whole number"},
        {"profile", profile, R"({"id":1001,"name":"SECRET"})", "the profile.id must be a text"},
        {"profile", profile, R"({"id":"","name":"SECRET"})", "the profile.id is empty"},
        {"profile", profile, R"({"id":"1001","name":{"SECRET":1}})", "the profile.name must be a text"},
        {"friends", friends, R"({"paging":{}})", "the friends.data is missing"},
        {"friends", friends, R"({"data":[{"id":"1"},"SECRET"]})", "the friends.data[1] must be an object"},
        {"friends", friends, R"({"data":[{"id":"1","installed":"yes"}]})",
         "the friends.data[0].installed must be true or false"},
        {"friends", friends, R"({"data":[],"paging":{"next":7}})", "the friends.paging.next must be a text"},
        {"friends", friends, "", "the friends is not JSON"},
    };
    for (const Deviation& deviation : deviations) {
        // All rows share one loop body, so the trace tells which reader and body a failure belongs
        // to.
        SCOPED_TRACE(testing::Message() << deviation.reader << ": " << deviation.body);
        try {
            deviation.read(deviation.body);
            // Reached when the reader accepts the body. An exception of another type is not caught
            // here; it would fail the test and end it at this row.
            ADD_FAILURE() << "read without a fault";
        } catch (const AnswerFault& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(deviation.fault));
            // Checked for each row, though it says something just for those whose body holds the
            // marker.
            EXPECT_THAT(fault.what(), Not(HasSubstr("SECRET")));
        }
    }
}

TEST(Answers, WhatThePartnersLeaveOutTakesItsDefault) {
    const LoginAnswer login = readLoginAnswer(nlohmann::json::parse(R"({"SessionTicket":"T","PlayFabId":"P"})"));
    EXPECT_FALSE(login.isNewlyCreated);
    // Data given as null reads as an empty set of records, not as absent ones: the optional holds
    // a value, and that value is empty. It is asserted first because the next line dereferences
    // it.
    const BackendDataVO records = readUserDataAnswer(nlohmann::json::parse(R"({"Data":null})"));
    ASSERT_TRUE(records.data);
    EXPECT_TRUE(records.data->empty());
    EXPECT_EQ(records.version, 0);
    const DeviceLoginAnswer device =
        readDeviceLoginAnswer(R"({"code":"C","user_code":"U","verification_uri":"https://f"})");
    // Left out, the interval becomes 5 seconds and the expiry 420. A token without expires_in gets
    // no number at all, so its users have to handle nullopt.
    EXPECT_EQ(device.intervalSeconds, 5);
    EXPECT_EQ(device.expiresInSeconds, 420);
    EXPECT_EQ(readTokenAnswer(R"({"access_token":"T"})").expiresInSeconds, std::nullopt);
}

/// Changes one field of the data of a hosted answer.
std::function<std::string(std::string)> withData(const std::string& field, const nlohmann::json& value) {
    // Field and value are captured by copy, as the function is kept in a table and called after
    // withData has returned. The assignment replaces the field, or adds it if the answer lacks it,
    // and leaves its neighbours alone.
    return [field, value](const std::string& body) {
        nlohmann::json answer = nlohmann::json::parse(body);
        answer["data"][field] = value;
        return answer.dump();
    };
}

std::string firstHalf(const std::string& body) {
    // Cutting a JSON object in the middle loses its closing brace, so the rest no longer parses: 7
    // characters of {"a":1} leave the 3 of {"a.
    return body.substr(0, body.size() / 2);
}

struct HostedDeviation {
    // Used twice: it picks the answer to damage and is looked for in the reported problem.
    std::string call;
    std::function<std::string(std::string)> rewrite;
    // The state expected before the restart: a damaged login answer leaves the game logged out,
    // while a fault in a later call does not end the login.
    bool isLoggedIn;
    /// A body that is not JSON at all is the transport's error, which is no news.
    bool isNamed = true;
};

/// What the start-up meets is the request's error: the game goes on with the local save, and the next start is clean.
TEST(Answers, AStrangeHostedAnswerFailsItsRequestAndTheGameGoesOn) {
    // nlohmann::json reads a braced list of pairs that begin with a text as an object, so the
    // nested braces make {"HistoryModeProgress":{"Value":17}}, a number where a text belongs.
    const HostedDeviation deviations[] = {
        {"LoginWithCustomID", withData("NewlyCreated", "yes"), false},
        {"LoginWithCustomID", withData("PlayFabId", 17), false},
        {"GetAccountInfo", withData("AccountInfo", 17), true},
        {"GetUserData", withData("Data", {{"HistoryModeProgress", {{"Value", 17}}}}), true},
        {"GetUserData", withData("DataVersion", "3"), true},
        {"GetUserData", firstHalf, true, false},
        {"UpdateUserData", withData("DataVersion", nlohmann::json::object()), true},
    };
    for (const HostedDeviation& deviation : deviations) {
        SCOPED_TRACE(deviation.call);
        // Server, folder and game are made anew for each row, so no save and no damage carries
        // over to the next.
        BackendStandIn server;
        BackendStandIn::Account& account = server.addAccount("ACCOUNT");
        // The same id is given to the account here and written to the local storage below, so the
        // start-up logs in to this account.
        account.customIds.insert("0123456789abcdef0123456789abcdef");
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        TempFolder folder;
        TestGame game({.dataFolder = folder.path(), .settings = settings});
        game.get<ILocalStorageService>().saveString(LocalStorage::PLAY_FAB_CUSTOM_ID,
                                                    "0123456789abcdef0123456789abcdef");
        // Has to be in place before the splash is skipped, or the start-up would meet the
        // undamaged answer.
        server.rewriteAnswers(deviation.call, deviation.rewrite);
        int errors = 0;
        const Subscription counting = game.get<BackendErrorSignal>().connect([&] { ++errors; });
        game.skipSplash();
        // Saving the progress brings this call about, and the step gives its answer time to
        // arrive. The error count is checked for this row alone.
        if (deviation.call == "UpdateUserData") {
            game.get<SaveHistoryModeProgressSignal>().dispatch();
            game.step(1);
            EXPECT_GE(errors, 1);
        }
        // HOME is reached whichever call was damaged, so none of them holds the start-up back.
        EXPECT_EQ(game.screen(), "HOME");
        EXPECT_EQ(game.get<PlayFabService>().isLoggedIn(), deviation.isLoggedIn);
        const std::vector<std::string> problems = game.takeProblems();
        // Damage that still parses is reported under the name of its call. The halved body must
        // leave the list empty, so no other complaint may slip in either.
        if (deviation.isNamed)
            EXPECT_THAT(problems, Contains(HasSubstr("answer to " + deviation.call + " is kept out")));
        else
            EXPECT_THAT(problems, IsEmpty());

        // An empty function takes the damage off. The game then starts again and must both log in
        // and read its records, which shows that the bad answer left nothing behind to spoil them.
        server.rewriteAnswers(deviation.call, {});
        game.restart();
        game.skipSplash();
        EXPECT_TRUE(game.get<PlayFabService>().isLoggedIn());
        EXPECT_TRUE(game.get<PlayFabService>().haveRecordsBeenRead());
    }
}

/// Changes one field of a social network's answer.
std::function<std::string(std::string)> withField(const std::string& field, const nlohmann::json& value) {
    // Works like withData, but on the top level, as these answers have no data object around their
    // fields.
    return [field, value](const std::string& body) {
        nlohmann::json answer = nlohmann::json::parse(body);
        answer[field] = value;
        return answer.dump();
    };
}

TEST(Answers, AStrangeSocialLoginAnswerEndsTheLoginAndTheNextLoginWorks) {
    // The rows follow the login through its steps: asking for a code, asking whether it was
    // confirmed, and reading the profile. A row for a later step gets good answers to the earlier
    // ones.
    const std::pair<std::string, std::function<std::string(std::string)>> rewrites[] = {
        {"/device/login", withField("interval", "5")},
        {"/device/login", withField("code", 42)},
        {"/device/login", firstHalf},
        {"/device/login_status", withField("expires_in", "5000000")},
        {"/me", withField("id", 1001)},
    };
    for (const auto& [path, rewrite] : rewrites) {
        SCOPED_TRACE(path);
        BackendStandIn server;
        server.addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza");
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        settings.facebook = {.appId = "4242", .clientToken = "CLIENT-TOKEN", .graphUrl = server.url()};
        TestGame game({.settings = settings});
        game.skipSplash();
        std::vector<FacebookLoginStatus> statuses;
        // Listens from before the button is pressed, so each status of the attempt is seen in
        // order.
        const Subscription listening = game.get<FacebookLoginStatusChangedSignal>().connect(
            [&](FacebookLoginStatus status) { statuses.push_back(status); });
        server.rewriteAnswers(path, rewrite);
        server.setDeviceLoginAnswers({"TOKEN-ANA"});
        game.press("BUTTON_FACEBOOK");
        // Without any status within the limit there is nothing to check below, so the test stops
        // here.
        ASSERT_TRUE(game.stepUntil([&] { return !statuses.empty(); }, 5));
        // Exactly one status: the failure is announced once, with no other status before it.
        EXPECT_THAT(statuses, ElementsAre(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED));
        EXPECT_FALSE(game.get<FacebookService>().isLoggingIn());
        EXPECT_FALSE(game.get<FacebookService>().isAuthenticated());
        // The slash is cut off, so /device/login is looked for as "answer to device/login is kept
        // out". ElementsAre also demands that it is the one problem reported.
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("answer to " + path.substr(1) + " is kept out")));
        // A step passes first, so the check does not depend on the button being back at once.
        game.step(1);
        EXPECT_TRUE(game.canPress("BUTTON_FACEBOOK"));

        // The second login runs in the same game as the failed one, so anything left over from the
        // first attempt would show here.
        server.rewriteAnswers(path, {});
        server.setDeviceLoginAnswers({"TOKEN-ANA"});
        game.press("BUTTON_FACEBOOK");
        ASSERT_TRUE(game.stepUntil([&] { return game.get<FacebookService>().isAuthenticated(); }, 5));
    }
}

} // namespace
} // namespace tormalo
