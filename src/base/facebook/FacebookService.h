#pragma once
/// The social network, reached over its Graph API with the game's public client token: the login of a device, the
/// player's profile and friends, and app events.

#include "base/application/Settings.h"
#include "base/facebook/FacebookModel.h"
#include "base/facebook/FacebookSignals.h"
#include "base/localStorage/ILocalStorageService.h"
#include "framework/display/Stage.h"
#include "platform/Device.h"

#include <map>
#include <memory>
#include <set>

namespace tormalo {

namespace FacebookConstants {
inline constexpr std::string_view PERMISSIONS = "public_profile,user_friends,email";
inline constexpr std::string_view API_VERSION = "v25.0";
} // namespace FacebookConstants

/// Without an app id and a client token the social network is not supported: every operation is inert, and a login
/// fails at once. The player's token is kept in the sealed store and never logged.
///
/// A login shows the player a code and opens the page where it is typed in; the service then asks at the given
/// interval until the player has confirmed or declined, the code has expired, or the login is cancelled.
class FacebookService {
public:
    static constexpr std::string_view TOKEN_KEY = "LOCAL_STORAGE_FACEBOOK_TOKEN";
    /// What a token is taken to last when the network does not say.
    static constexpr double DEFAULT_TOKEN_SECONDS = 60.0 * 24 * 3600;
    static constexpr double REQUEST_SECONDS = 10;
    static constexpr int MAX_FRIEND_PAGES = 10;

    FacebookService(Device& device, const Settings& settings, ILocalStorageService& storage, Stage& stage,
                    FacebookModel& model, FacebookLoginStartedSignal& loginStarted,
                    FacebookLoginStatusChangedSignal& statusChanged, FacebookLoginCodeSignal& loginCode);
    ~FacebookService();

    /// Decides whether the social network can be reached: only with an app id and a client token.
    void createExtension();
    bool isSupported() const { return isSupported_; }
    void init(std::string_view appId);
    bool isInitialized() const { return isInitialized_; }
    bool isAuthenticated() const;
    std::optional<std::string> accessToken() const;

    void login();
    /// Ends a login that waits for the player, as cancelled.
    void cancelLogin();
    bool isLoggingIn() const { return loginCode_.has_value(); }
    void logout();

    /// Dropped unless the service is initialised.
    void logFacebookAppEvent(std::string_view event);
    void getMyFacebookProfile(std::function<void(bool)> done = {});
    /// `done` comes once the list is read, or has failed and stays as it was.
    void getFriendsThatPlayApp(std::function<void()> done = {});

    /// A desktop has no invitation dialog: the player shares the invitation link by mail instead.
    void inviteFriends(std::string_view link);

private:
    struct Token {
        std::string value;
        std::int64_t expiresAt = 0; ///< Milliseconds since 1970.
    };

    std::string graph(std::string_view path) const;
    std::string clientToken() const;
    void send(HttpRequest request, std::function<void(int status, const std::string& body)> done);
    void askLoginStatus();
    void loggedIn(std::string token, double seconds);
    void storeToken();
    void readFriendsPage(std::string url, int page, std::shared_ptr<std::vector<FacebookProfileVO>> friends,
                         std::function<void()> done);
    void advance();

    Device& device_;
    const Settings& settings_;
    ILocalStorageService& storage_;
    Stage& stage_;
    FacebookModel& model_;
    FacebookLoginStartedSignal& loginStarted_;
    FacebookLoginStatusChangedSignal& statusChanged_;
    FacebookLoginCodeSignal& loginCodeSignal_;

    bool isSupported_ = false;
    bool isInitialized_ = false;
    std::string appId_;
    std::optional<Token> token_;
    std::optional<std::string> loginCode_;
    double loginInterval_ = 5;
    double loginExpiresAt_ = 0;
    double nextLoginAsk_ = 0;
    bool isAskingLoginStatus_ = false;
    std::string anonymousId_;
    std::set<Http::RequestId> pending_;
    Subscription frames_;
};

} // namespace tormalo
