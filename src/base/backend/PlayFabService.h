#pragma once
/// The game's one way to its backend: logins, the progress records, statistics, boards and events.

#include "base/application/Settings.h"
#include "base/backend/BackendTransport.h"
#include "base/backend/PersistentData.h"
#include "base/backend/PlayFabAnswers.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/tracking/TrackingSignals.h"
#include "framework/display/Stage.h"
#include "platform/Device.h"

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace tormalo {

/// With a title id the hosted service is reached over HTTPS; without one the same calls are answered inside the game
/// (`isEmbedded`), so that the game logs in, keeps its records and shows a board with no set-up and no network.
///
/// Every request ends in its answer or an error, however the network behaves: calls that the backend may take back
/// are tried again after growing waits within their time, an expired session logs in once more, and no answer at
/// all counts as an error when the time is up. The login is a random id of this installation, or the social
/// network's token while a social login is valid.
class PlayFabService {
public:
    /// What the start-up's login may spend, retries included, however dead the network is. The start-up itself waits
    /// for less, and leaves the rest to go on behind the home screen.
    static constexpr double LOGIN_SECONDS = 30;
    static constexpr double REQUEST_SECONDS = 10;
    static constexpr double UPLOAD_SECONDS = 60;
    static constexpr int MAX_ATTEMPTS = 4;
    /// Events waiting for a login; older ones make way.
    static constexpr std::size_t MAX_WAITING_EVENTS = 100;
    static constexpr std::size_t MAX_EVENT_BODY_BYTES = 10000;
    /// The items of the saves that have changed since an upload of them was last confirmed, across restarts.
    static constexpr std::string_view UNCONFIRMED_PROGRESS_KEY = "LOCAL_STORAGE_PROGRESS_UNCONFIRMED";
    /// The id that this installation logs in with, kept beside the saves as well as in them.
    static constexpr std::string_view LOGIN_ID_FILE = "login.id";

    PlayFabService(Device& device, const Settings& settings, ILocalStorageService& storage, Stage& stage,
                   BackendDataUpdatedSignal& dataUpdated, BackendErrorSignal& errors,
                   LeaderboardUpdatedSignal& leaderboardUpdated, BackendSocialLoginSignal& socialLogin);
    ~PlayFabService();

    /// The player's backend id, none until a login has succeeded.
    std::optional<std::string> playFabId;
    /// This run's login made the account.
    bool isNewAccount = false;
    std::optional<UserAccountInfo> userAccountInfo;

    void init();
    bool isInitialized() const { return transport_ != nullptr; }
    bool isEmbedded() const { return isEmbedded_; }
    bool isLoggedIn() const { return playFabId.has_value(); }
    /// The account logged in holds the social account, which the friends' board needs.
    bool isTiedToFacebook() const { return userAccountInfo && userAccountInfo->hasFacebookLink; }
    const std::optional<std::string>& ownPlayFabID() const { return playFabId; }
    /// This account's records have been fetched in this run, or it is new and has none.
    bool haveRecordsBeenRead() const { return haveRecordsBeenRead_; }
    /// The saves have changed since the backend last confirmed an upload of them.
    bool hasUnconfirmedProgress() const { return !unconfirmed_.empty(); }
    /// The saves now hold the backend's own progress.
    void progressIsTheServers() { markUnconfirmed({}); }

    /// Ends within `LOGIN_SECONDS`, with whether it succeeded. A token that fails falls back to the id.
    void initialLogin(std::optional<std::string> facebookToken, std::function<void(bool)> done);

    /// Every record of the player, through `BackendDataUpdatedSignal`, or `BackendErrorSignal`. `beforeRecords` runs
    /// when they have arrived, just before they are handed on.
    void getUserData(std::function<void(bool)> done, std::function<void()> beforeRecords = {});

    /// Runs the action after that many seconds, on the clock that the service's own retries run on.
    void later(double seconds, std::function<void()> action);

    /// The items as the records of their names, in one request with one answer; requests keep their order. Nothing is
    /// sent for an account
    /// whose records have not been read, since it would overwrite progress that nobody has looked at.
    void savePersistentData(const std::vector<PersistentItem>& items);

    void updateUserStatistics(std::string_view name, int value);

    const PlayFabLeaderboard* getLeaderBoard(LeaderboardType type) const;
    /// Answered by `LeaderboardUpdatedSignal` or `BackendErrorSignal`. `facebookNames` names the social network's
    /// ids that the game knows, to give their entries details. A board is asked for only once the player's name and
    /// statistics that went out before it have been answered, since the backend may serve requests in any order.
    void loadLeaderBoard(LeaderboardType type, const StringMap<std::string>& facebookNames = {});

    /// Fire and forget: a failure goes to the log only.
    void trackEvent(const TrackEventVO& event);

    /// Ties the social account to the player, or logs in as the player who holds it. Ends in
    /// `BackendSocialLoginSignal`.
    void loginWithFacebook(std::string accessToken, const std::string& facebookId);

    /// The first name and the initial of the last, such as "Ana M.".
    static std::string getShortVersionOfFullName(std::string_view fullName);

    /// The player's display name once the social account is tied to it.
    static std::string facebookDisplayName(std::string_view facebookId) { return "fb_" + std::string(facebookId); }

private:
    struct Request {
        BackendCall call;
        double deadline = 0;
        int attempt = 0;
        bool mayLogInAgain = true;
        std::function<void(const BackendAnswer&)> handler;
    };

    void send(Request request);
    void answered(Request request, const BackendAnswer& answer);
    void request(std::string name, nlohmann::json body, double seconds, std::function<void(const BackendAnswer&)>);
    void advance();

    void loginWith(bool useFacebook, double deadline, std::function<void(bool)> done);
    std::string customId();
    void markUnconfirmed(std::set<std::string> items);
    void tookLogin(const LoginAnswer& login);
    void readAccountInfo(double deadline, std::function<void()> done);
    void pumpUploads();
    void sendWaitingEvents();
    void tieFacebookAccount(const std::string& facebookId);
    void finishLeaderboard(LeaderboardType type);
    /// A request that changes what the boards show, and its end.
    std::function<void()> startBoardWrite();

    Device& device_;
    const Settings& settings_;
    ILocalStorageService& storage_;
    Stage& stage_;
    BackendDataUpdatedSignal& dataUpdated_;
    BackendErrorSignal& errors_;
    LeaderboardUpdatedSignal& leaderboardUpdated_;
    BackendSocialLoginSignal& socialLogin_;

    std::unique_ptr<BackendTransport> transport_;
    bool isEmbedded_ = false;
    Subscription frames_;
    std::optional<std::string> ticket_;
    /// How the last login was made, to make it again when the session has expired.
    std::optional<std::string> facebookToken_;
    bool useFacebookLogin_ = false;
    bool haveRecordsBeenRead_ = false;
    std::set<std::string> unconfirmed_;
    std::multimap<double, std::function<void()>> timers_;
    std::vector<Request> waitingForLogin_;

    /// One request each, so that the records of one save arrive together.
    std::deque<std::vector<PersistentItem>> uploads_;
    bool isUploading_ = false;
    std::deque<TrackEventVO> waitingEvents_;
    std::map<LeaderboardType, PlayFabLeaderboard> boards_;
    std::map<LeaderboardType, PlayFabLeaderboard> loading_;
    int boardWritesRunning_ = 0;
    std::vector<std::function<void()>> boardsWaiting_;
    bool hasWarnedOfStatistics_ = false;
    bool isSocialLoginRunning_ = false;
};

} // namespace tormalo
