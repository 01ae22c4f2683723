#include "base/facebook/FacebookService.h"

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

std::string formOf(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + name + "=" + encodeUriComponent(value);
    return form;
}

nlohmann::json objectOf(const std::string& body) {
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

std::string textOf(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    return found->is_number_integer() ? std::to_string(found->get<std::int64_t>()) : std::string();
}

int subcodeOf(const nlohmann::json& answer) {
    const nlohmann::json error = answer.value("error", nlohmann::json::object());
    return error.is_object() && error.value("error_subcode", nlohmann::json()).is_number_integer()
               ? error["error_subcode"].get<int>()
               : 0;
}

int codeOf(const nlohmann::json& answer) {
    const nlohmann::json error = answer.value("error", nlohmann::json::object());
    return error.is_object() && error.value("code", nlohmann::json()).is_number_integer() ? error["code"].get<int>()
                                                                                          : 0;
}

FacebookProfileVO profileOf(const nlohmann::json& entry) {
    return {.id = textOf(entry, "id"),
            .name = textOf(entry, "name"),
            .email = textOf(entry, "email"),
            .first_name = textOf(entry, "first_name"),
            .gender = textOf(entry, "gender"),
            .installed = entry.value("installed", nlohmann::json()).is_boolean() && entry["installed"].get<bool>()};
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
    frames_ = stage_.enterFrame.connect([this] { advance(); });
    if (const auto stored = storage_.loadString(TOKEN_KEY)) {
        const nlohmann::json json = objectOf(*stored);
        if (json.value("token", nlohmann::json()).is_string() && json.value("expiresAt", nlohmann::json()).is_number())
            token_ = Token{json["token"].get<std::string>(), json["expiresAt"].get<std::int64_t>()};
    }
    // An id for the app events that names no one.
    anonymousId_ = storage_.loadString("LOCAL_STORAGE_FACEBOOK_ANON_ID").value_or("");
    if (anonymousId_.empty()) {
        std::random_device source;
        std::uniform_int_distribution<std::uint64_t> digits;
        anonymousId_ = fmt::format("XZ{:016x}", digits(source));
        storage_.saveString("LOCAL_STORAGE_FACEBOOK_ANON_ID", anonymousId_);
    }
}

bool FacebookService::isAuthenticated() const {
    return isInitialized_ && token_ && token_->expiresAt > device_.millisecondsSince1970();
}

std::optional<std::string> FacebookService::accessToken() const {
    return isAuthenticated() ? std::optional(token_->value) : std::nullopt;
}

std::string FacebookService::graph(std::string_view path) const {
    std::string base = settings_.facebook.graphUrl;
    while (base.ends_with('/'))
        base.pop_back();
    return fmt::format("{}/{}/{}", base, FacebookConstants::API_VERSION, path);
}

std::string FacebookService::clientToken() const {
    return appId_ + "|" + settings_.facebook.clientToken;
}

void FacebookService::send(HttpRequest request, std::function<void(int, const std::string&)> done) {
    request.timeoutSeconds = REQUEST_SECONDS;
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
    if (isLoggingIn())
        return;
    loginCode_ = "";
    loginStarted_.dispatch();
    send({.url = graph("device/login"),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = formOf({{"access_token", clientToken()}, {"scope", std::string(FacebookConstants::PERMISSIONS)}})},
         [this](int status, const std::string& body) {
             const nlohmann::json answer = objectOf(body);
             const std::string code = textOf(answer, "code");
             const std::string userCode = textOf(answer, "user_code");
             const std::string address = textOf(answer, "verification_uri");
             if (!loginCode_ || status != 200 || code.empty() || userCode.empty() || !address.starts_with("https://")) {
                 if (loginCode_) {
                     logInfo("The social network offers no login: {} {}", status, codeOf(answer));
                     loginCode_.reset();
                     statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
                 }
                 return;
             }
             loginCode_ = code;
             const double now = device_.secondsSinceLaunch();
             loginInterval_ = std::clamp(answer.value("interval", 5.0), 1.0, 60.0);
             loginExpiresAt_ = now + std::clamp(answer.value("expires_in", 420.0), 10.0, 1800.0);
             nextLoginAsk_ = now + loginInterval_;
             loginCodeSignal_.dispatch({userCode, address});
             device_.openLink(address);
         });
}

void FacebookService::advance() {
    if (!loginCode_ || loginCode_->empty() || isAskingLoginStatus_)
        return;
    const double now = device_.secondsSinceLaunch();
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
             isAskingLoginStatus_ = false;
             if (loginCode_ != code)
                 return; // cancelled meanwhile
             const nlohmann::json answer = objectOf(body);
             nextLoginAsk_ = device_.secondsSinceLaunch() + loginInterval_;
             if (status == 200 && !textOf(answer, "access_token").empty()) {
                 loggedIn(textOf(answer, "access_token"), answer.value("expires_in", DEFAULT_TOKEN_SECONDS));
                 return;
             }
             switch (subcodeOf(answer)) {
             case LOGIN_PENDING: return;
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
                 logInfo("The social network's login failed: {} {}", status, codeOf(answer));
                 loginCode_.reset();
                 statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
             }
         });
}

void FacebookService::cancelLogin() {
    if (!loginCode_)
        return;
    loginCode_.reset();
    statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_CANCELLED);
}

void FacebookService::loggedIn(std::string token, double seconds) {
    token_ = Token{std::move(token), device_.millisecondsSince1970() + static_cast<std::int64_t>(seconds * 1000)};
    // The player's id names the backend's account, so the login is complete only with the profile.
    getMyFacebookProfile([this](bool success) {
        loginCode_.reset();
        if (!success || !model_.myProfile || model_.myProfile->id.empty()) {
            token_.reset();
            statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGIN_FAILED);
            return;
        }
        storeToken();
        // The friends' board that follows the login names the friends, so they are read first.
        getFriendsThatPlayApp([this] {
            if (isAuthenticated())
                statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGGED_IN);
        });
    });
}

void FacebookService::storeToken() {
    if (token_)
        storage_.saveString(TOKEN_KEY,
                            nlohmann::json{{"token", token_->value}, {"expiresAt", token_->expiresAt}}.dump());
    else
        storage_.removeData(TOKEN_KEY);
}

void FacebookService::logout() {
    model_.reset();
    token_.reset();
    storeToken();
    statusChanged_.dispatch(FacebookLoginStatus::FACEBOOK_LOGGED_OUT);
}

void FacebookService::getMyFacebookProfile(std::function<void(bool)> done) {
    if (!isAuthenticated()) {
        if (done)
            done(false);
        return;
    }
    send({.method = "GET",
          .url = graph("me?fields=id,name,first_name,email,gender&access_token=") + encodeUriComponent(token_->value)},
         [this, done = std::move(done)](int status, const std::string& body) {
             const nlohmann::json answer = objectOf(body);
             const bool success = status == 200 && !textOf(answer, "id").empty();
             if (success)
                 model_.myProfile = profileOf(answer);
             else if (codeOf(answer) == 190 || codeOf(answer) == 102) {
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
    readFriendsPage(graph("me/friends?fields=id,name,installed&access_token=") + encodeUriComponent(token_->value), 0,
                    std::make_shared<std::vector<FacebookProfileVO>>(), std::move(done));
}

void FacebookService::readFriendsPage(std::string url, int page,
                                      std::shared_ptr<std::vector<FacebookProfileVO>> friends,
                                      std::function<void()> done) {
    send({.method = "GET", .url = std::move(url)}, [this, page, friends = std::move(friends), done = std::move(done)](
                                                       int status, const std::string& body) mutable {
        const nlohmann::json answer = objectOf(body);
        const nlohmann::json data = answer.value("data", nlohmann::json());
        if (status == 200 && data.is_array()) {
            for (const nlohmann::json& entry : data)
                if (entry.is_object() && !textOf(entry, "id").empty())
                    friends->push_back(profileOf(entry));
            const nlohmann::json paging = answer.value("paging", nlohmann::json::object());
            const std::string next = paging.is_object() ? textOf(paging, "next") : "";
            if (!next.empty() && next.starts_with(graph("")) && page + 1 < MAX_FRIEND_PAGES) {
                readFriendsPage(next, page + 1, friends, std::move(done));
                return;
            }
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
    device_.openLink("mailto:?body=" + encodeUriComponent(link));
}

void FacebookService::logFacebookAppEvent(std::string_view event) {
    if (!isInitialized_)
        return;
    const nlohmann::json events = nlohmann::json::array({{{"_eventName", event}}});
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
