/*
 * Runs the device login, keeps the player's token and reads the profile and friends, with every
 * request going through `send`. `createExtension` must run before `init`, which does nothing while
 * the network is unsupported. `login` asks for a code, `advance` polls with it frame by frame
 * through `askLoginStatus`, and `loggedIn` reads the profile and then the friends before it
 * reports success. `loginCode_` carries the state of the login: unset when none runs, empty while
 * the code is awaited, filled afterwards.
 */
#include "base/facebook/FacebookService.h"

#include "base/facebook/FacebookAnswers.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <random>

namespace tormalo {

namespace {

/// The codes of the device login's answers.
constexpr int LOGIN_PENDING = 1349174;
constexpr int LOGIN_SLOW_DOWN = 1349172;
constexpr int LOGIN_CODE_EXPIRED = 1349152;
constexpr int LOGIN_DECLINED = 1349173;

// Only the values are escaped, so the names must be fit for a form as they are. The pairs a, 1 and
// b, 2 give `a=1&b=2`.
std::string formOf(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + name + "=" + encodeUriComponent(value);
    return form;
}

/// The answer as `read` takes it, or none when it is not as the Graph API gives it.
template <class T>
std::optional<T> readAnswer(std::string_view request, const std::string& body, T (*read)(std::string_view)) {
    try {
        return read(body);
    } catch (const AnswerFault& fault) {
        // The warning carries the request's name and the fault rather than the body, which for a
        // login status holds the player's token.
        logWarning("The social network's answer to {} is kept out: {}", request, fault.what());
        return std::nullopt;
    }
}

/// An error answer's codes; one that can't be read is an error all the same.
GraphError errorOf(const std::string& body) {
    try {
        return readGraphError(body);
    } catch (const AnswerFault&) {
        // Zero codes match none of the cases that the callers test, so an unreadable error is not
        // taken for a token that is no longer valid.
        return {};
    }
}

} // namespace

FacebookService::FacebookService(Device& device, const Settings& settings, ILocalStorageService& storage, Stage& stage,
                                 FacebookModel& model, FacebookLoginStartedSignal& loginStarted,
                                 FacebookLoginStatusChangedSignal& statusChanged, FacebookLoginCodeSignal& loginCode)
    : device_(device),
      settings_(settings),
      storage_(storage),
      stage_(stage),
      model_(model),
      loginStarted_(loginStarted),
      statusChanged_(statusChanged),
      loginCodeSignal_(loginCode) {}

FacebookService::~FacebookService() {
    // The callbacks of `send` capture `this`, so the requests still under way are cancelled before
    // the service goes.
    for (const Http::RequestId id : pending_)
        device_.http().cancel(id);
}

void FacebookService::createExtension() {
    isSupported_ = !settings_.facebook.appId.empty() && !settings_.facebook.clientToken.empty();
    if (!isSupported_)
        logInfo("The social network is not supported without an app id and a client token");
}

void FacebookService::init(std::string_view appId) {
    if (!isSupported_ || appId.empty())
        return;
    appId_ = appId;
    isInitialized_ = true;
    // From here on `advance` runs with each frame; it returns at once until a login holds a code.
    frames_ = stage_.enterFrame.connect([this] { advance(); });
    if (const auto stored = storage_.loadString(TOKEN_KEY)) {
        // Kept by an earlier run, so a token that does not read as written is one to log in for again.
        const nlohmann::json json = AnswerReader::parse(*stored);
        try {
            const AnswerReader kept(json, "the kept token");
            const double expiresAt = kept.field("expiresAt").number();
            // The bound lies below the largest 64-bit integer, about 9.22e18, so the cast that
            // follows is defined. NaN fails the test too.
            if (!(expiresAt >= 0 && expiresAt < 9e18))
                throw AnswerFault("the kept token's time is out of range");
            // A token past its time is loaded all the same; `isAuthenticated` turns it down.
            token_ = Token{kept.text("token"), static_cast<std::int64_t>(expiresAt)};
        } catch (const AnswerFault&) {
            token_.reset();
        }
    }
    // An id for the app events that names no one.
    anonymousId_ = storage_.loadString("LOCAL_STORAGE_FACEBOOK_ANON_ID").value_or("");
    // Made when nothing is stored, then saved so that later runs send the same id. The number is
    // padded to 16 hex digits: 255 gives `XZ00000000000000ff`.
    if (anonymousId_.empty()) {
        std::random_device source;
        std::uniform_int_distribution<std::uint64_t> digits;
        anonymousId_ = fmt::format("XZ{:016x}", digits(source));
        storage_.saveString("LOCAL_STORAGE_FACEBOOK_ANON_ID", anonymousId_);
    }
}

bool FacebookService::isAuthenticated() const {
    // The time is compared at each call, so a token lapses during a run without being reset. It
    // uses the calendar clock because `expiresAt` outlives the run, while the login's deadlines
    // count from the launch.
    return isInitialized_ && token_ && token_->expiresAt > device_.millisecondsSince1970();
}

std::optional<std::string> FacebookService::accessToken() const {
    return isAuthenticated() ? std::optional(token_->value) : std::nullopt;
}

std::string FacebookService::graph(std::string_view path) const {
    std::string base = settings_.facebook.graphUrl;
    // Slashes at the end are dropped so that the join makes just one: `host//` and `me` give
    // `host/v25.0/me`. An empty path gives the prefix `host/v25.0/`, which `readFriendsPage`
    // compares with.
    while (base.ends_with('/'))
        base.pop_back();
    return fmt::format("{}/{}/{}", base, FacebookConstants::API_VERSION, path);
}

std::string FacebookService::clientToken() const {
    // Needs `appId_`, so it is of use only after `init`.
    return appId_ + "|" + settings_.facebook.clientToken;
}

void FacebookService::send(HttpRequest request, std::function<void(int, const std::string&)> done) {
    request.timeoutSeconds = REQUEST_SECONDS;
    // The id is known only when the device's `send` returns, after the callback has been built, so
    // the two share it through a pointer. This counts on the answer coming later than that return:
    // the callback reads `*id` and erases it from `pending_`, where it is put last.
    auto id = std::make_shared<Http::RequestId>();
    *id = device_.http().send(std::move(request), [this, id, done = std::move(done)](const HttpAnswer& answer) {
        pending_.erase(*id);
        done(answer.status, answer.body);
    });
    pending_.insert(*id);
}

void FacebookService::login() {
    if (!isInitialized_) {
        statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
        return;
    }
    // A second call during a login changes nothing and sends no signal.
    if (isLoggingIn())
        return;
    // Empty rather than unset: `isLoggingIn` is true from here on, also for the listeners of the
    // started signal, while `advance` still waits for the code.
    loginCode_ = "";
    loginStarted_.dispatch();
    send({.url = graph("device/login"),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = formOf({{"access_token", clientToken()}, {"scope", std::string(FacebookConstants::PERMISSIONS)}})},
         [this](int status, const std::string& body) {
             if (!loginCode_)
                 return; // cancelled meanwhile
             const std::optional<DeviceLoginAnswer> login =
                 status == 200 ? readAnswer("device/login", body, readDeviceLoginAnswer) : std::nullopt;
             if (!login) {
                 if (status != 200)
                     logInfo("The social network offers no login: {} {}", status, errorOf(body).code);
                 // Cleared before the signal, so that a listener may call `login` again at once;
                 // otherwise that call would return as a login already running.
                 loginCode_.reset();
                 statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
                 return;
             }
             loginCode_ = login->code;
             const double now = device_.secondsSinceLaunch();
             // The clamps keep odd answers workable: an interval of 0 becomes one second, and an
             // expiry of an hour becomes 30 minutes. With 5 and 420 at second 100, the first poll
             // is due at 105 and the login ends at 520.
             loginInterval_ = std::clamp(login->intervalSeconds, 1.0, 60.0);
             loginExpiresAt_ = now + std::clamp(login->expiresInSeconds, 10.0, 1800.0);
             nextLoginAsk_ = now + loginInterval_;
             loginCodeSignal_.dispatch({login->userCode, login->verificationUri});
             device_.openLink(login->verificationUri);
         });
}

void FacebookService::advance() {
    // One poll runs at a time. An expiry that falls during a poll is noticed in a frame after its
    // answer.
    if (!loginCode_ || loginCode_->empty() || isAskingLoginStatus_)
        return;
    const double now = device_.secondsSinceLaunch();
    // Tested before the poll, so that a code past its time is not asked about.
    if (now >= loginExpiresAt_) {
        loginCode_.reset();
        statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
    } else if (now >= nextLoginAsk_)
        askLoginStatus();
}

void FacebookService::askLoginStatus() {
    isAskingLoginStatus_ = true;
    send({.url = graph("device/login_status"),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = formOf({{"access_token", clientToken()}, {"code", *loginCode_}})},
         [this, code = *loginCode_](int status, const std::string& body) {
             // Cleared before the check for a cancelled login; otherwise the answer to an
             // abandoned poll would leave it set, and the next login would never poll.
             isAskingLoginStatus_ = false;
             // True when the code is unset and also when a newer login holds another one, so a
             // late answer can't touch that login.
             if (loginCode_ != code)
                 return; // cancelled meanwhile
             // Counted from the answer, not from the request, so a slow network also spaces out
             // the polls.
             nextLoginAsk_ = device_.secondsSinceLaunch() + loginInterval_;
             if (status == 200) {
                 if (const auto token = readAnswer("device/login_status", body, readTokenAnswer)) {
                     loggedIn(token->accessToken, token->expiresInSeconds.value_or(DEFAULT_TOKEN_SECONDS));
                     return;
                 }
                 loginCode_.reset();
                 statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
                 return;
             }
             const GraphError error = errorOf(body);
             // The state of the login is in the subcode; the code goes only to the log. An error
             // without a readable subcode counts as 0 and takes the default branch, where any
             // status but 0 ends the login.
             switch (error.subcode) {
             case LOGIN_PENDING: return;
             // Adds up over repeated answers, 5 to 10 to 15 seconds, until the next login sets the
             // interval anew.
             case LOGIN_SLOW_DOWN: loginInterval_ += 5; return;
             case LOGIN_DECLINED:
                 loginCode_.reset();
                 statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_CANCELLED);
                 return;
             case LOGIN_CODE_EXPIRED:
             default:
                 // No answer at all is asked again, until the code expires.
                 if (status == 0)
                     return;
                 logInfo("The social network's login failed: {} {}", status, error.code);
                 loginCode_.reset();
                 statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
             }
         });
}

// A poll under way is not cancelled; its callback finds that the code has changed and drops the
// answer.
void FacebookService::cancelLogin() {
    if (!loginCode_)
        return;
    loginCode_.reset();
    statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_CANCELLED);
}

void FacebookService::loggedIn(std::string token, double seconds) {
    // Set before the profile is asked for, since that request needs `isAuthenticated`. An hour
    // adds 3,600,000 milliseconds.
    token_ = Token{std::move(token), device_.millisecondsSince1970() + static_cast<std::int64_t>(seconds * 1000)};
    // The player's id names the backend's account, so the login is complete only with the profile.
    getMyFacebookProfile([this](bool success) {
        loginCode_.reset();
        if (!success || !model_.myProfile || model_.myProfile->id.empty()) {
            token_.reset();
            statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
            return;
        }
        // Stored only now, so a login that fails at the profile does not leave its new token in
        // the storage.
        storeToken();
        // The friends' board that follows the login names the friends, so they are read first.
        getFriendsThatPlayApp([this] {
            // The token may have lapsed or been dropped while the friends were read. A failed
            // friends list does not fail the login, as this callback comes either way.
            if (isAuthenticated())
                statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGGED_IN);
        });
    });
}

void FacebookService::storeToken() {
    // Brings the storage in line with `token_`, so it is called after the token has been set or
    // reset.
    if (token_)
        storage_.saveString(TOKEN_KEY,
                            nlohmann::json{{"token", token_->value}, {"expiresAt", token_->expiresAt}}.dump());
    else
        storage_.removeData(TOKEN_KEY);
}

void FacebookService::logout() {
    // Model, token and storage are all cleared before the signal, so its listeners already find
    // the player logged out.
    model_.reset();
    token_.reset();
    storeToken();
    statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGGED_OUT);
}

void FacebookService::getMyFacebookProfile(std::function<void(bool)> done) {
    // Here `done` is called before this method returns; otherwise it comes with the answer.
    if (!isAuthenticated()) {
        if (done)
            done(false);
        return;
    }
    send({.method = "GET",
          .url = graph("me?fields=id,name,first_name,email,gender&access_token=") + encodeUriComponent(token_->value)},
         [this, done = std::move(done)](int status, const std::string& body) {
             std::optional<FacebookProfileVO> profile =
                 status == 200 ? readAnswer("me", body, readProfileAnswer) : std::nullopt;
             const bool success = profile.has_value();
             // Only the two error codes below drop the token, in memory and in the storage. Other
             // failures, such as a timeout, keep it, so a lost connection does not log the player
             // out.
             if (success)
                 model_.myProfile = std::move(profile);
             else if (const GraphError error = errorOf(body); error.code == 190 || error.code == 102) {
                 logInfo("The social network's login is no longer valid");
                 token_.reset();
                 storeToken();
             }
             if (done)
                 done(success);
         });
}

void FacebookService::getFriendsThatPlayApp(std::function<void()> done) {
    if (!isAuthenticated()) {
        if (done)
            done();
        return;
    }
    // All pages add to this one list, starting with page 0.
    readFriendsPage(graph("me/friends?fields=id,name,installed&access_token=") + encodeUriComponent(token_->value), 0,
                    std::make_shared<std::vector<FacebookProfileVO>>(), std::move(done));
}

void FacebookService::readFriendsPage(std::string url, int page,
                                      std::shared_ptr<std::vector<FacebookProfileVO>> friends,
                                      std::function<void()> done) {
    send({.method = "GET", .url = std::move(url)}, [this, page, friends = std::move(friends), done = std::move(done)](
                                                       int status, const std::string& body) mutable {
        std::optional<FriendsPage> answer =
            status == 200 ? readAnswer("me/friends", body, readFriendsAnswer) : std::nullopt;
        if (answer) {
            std::ranges::move(answer->friends, std::back_inserter(*friends));
            const std::string next = answer->next.value_or("");
            // The next address comes from the answer and is followed only under the service's own
            // Graph prefix. Pages count from 0, so the tenth is the last; what has been read by
            // then is taken as the list.
            if (!next.empty() && next.starts_with(graph("")) && page + 1 < MAX_FRIEND_PAGES) {
                readFriendsPage(next, page + 1, friends, std::move(done));
                return;
            }
            // The model changes only after the last page: if the third one fails, the first two
            // are dropped.
            model_.friendsInApp = *friends;
        } // otherwise the list stays as it was
        if (done)
            done();
    });
}

void FacebookService::inviteFriends(std::string_view link) {
    if (!isInitialized_)
        return;
    if (link.empty()) {
        logInfo("An invitation needs the setting facebook.inviteLink");
        return;
    }
    // Escaped so that a `&` in the link does not end the mail's body.
    device_.openLink("mailto:?body=" + encodeUriComponent(link));
}

void FacebookService::logFacebookAppEvent(std::string_view event) {
    if (!isInitialized_)
        return;
    // The braces nest to an array with one object, such as `[{"_eventName":"x"}]`.
    const nlohmann::json events = nlohmann::json::array({{{"_eventName", event}}});
    // The callback keeps its own copy of the name, as `event` is only a view and may be gone by
    // then. A failed event is logged and not sent again.
    send({.url = graph(appId_ + "/activities"),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = formOf({{"access_token", clientToken()},
                          {"event", "CUSTOM_APP_EVENTS"},
                          {"custom_events", events.dump()},
                          {"anon_id", anonymousId_},
                          {"advertiser_tracking_enabled", "0"},
                          {"application_tracking_enabled", "0"}})},
         [name = std::string(event)](int status, const std::string&) {
             if (status != 200)
                 logInfo("The app event {} did not reach the social network", name);
         });
}

} // namespace tormalo
