#pragma once
/// A local stand-in for the hosted backend and the social network's Graph API, on the loopback. It holds several
/// accounts, checks each request's path, headers and body, and can be told to be slow, fail, throttle, expire its
/// tickets or answer rubbish.

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tormalo {

class BackendStandIn {
public:
    static constexpr std::string_view TITLE_ID = "A1B2C";

    struct Account {
        std::string id;
        std::set<std::string> customIds;
        std::string facebookId;
        std::string displayName;
        std::map<std::string, std::string> data;
        std::map<std::string, int> statistics;
    };

    struct Received {
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    BackendStandIn();
    ~BackendStandIn();

    /// Such as "http://127.0.0.1:34567".
    std::string url() const;

    /// Everything below locks the stand-in's state, which its server thread shares.
    Account& addAccount(const std::string& id);
    Account account(const std::string& id);
    std::vector<std::string> accountIds();
    /// The account that a custom id logs in to, if any.
    std::optional<std::string> accountOfCustomId(const std::string& customId);
    /// Changes an account while the game runs.
    void changeAccount(const std::string& id, const std::function<void(Account&)>& change);

    /// A token of the social network, and the user it belongs to.
    void addFacebookUser(const std::string& token, const std::string& facebookId, const std::string& name,
                         std::vector<std::string> friendIds = {});
    /// The bytes that the picture of a user of the social network answers with.
    void setPicture(const std::string& facebookId, std::string bytes);
    /// What the device login's status answers give, in turn: "pending", "declined", or a token.
    void setDeviceLoginAnswers(std::vector<std::string> answers);

    /// Every request so far, and the ones that broke the rules of the wire.
    std::vector<Received> received();
    std::vector<std::string> faults();
    /// The names of the calls received so far, in order, such as "LoginWithCustomID".
    std::vector<std::string> calls();
    std::vector<std::string> events();

    /// From here on the delays below are in the time of one game, which its harness tells the returned clock before
    /// each frame; the clock gives back how many answers are held until later, which the game need not wait for.
    std::function<std::size_t(double)> gameClock();

    // Misbehaviour, for the next requests of the client API.
    void setDelay(double seconds) { delaySeconds_ = seconds; }
    /// Every call of that name is served that much later, so that calls sent after it may be served first.
    void delayCall(const std::string& call, double seconds);
    /// The next `count` calls fail with that status and error code.
    void failNext(int count, int status, int errorCode);
    void throttleNext(int count, int retryAfterSeconds);
    void answerRubbishNext(int count);
    void expireTickets();
    /// Every call of that name fails so; the status 200 answers rubbish, and 0 ends that.
    void failCall(const std::string& call, int status, int errorCode);
    void setCreationDisabled(bool disabled) { creationDisabled_ = disabled; }
    /// Every answer to that call, or to that path of the social network such as "/device/login", goes out as
    /// `rewrite` makes it of the body that it would have had; an empty function ends that.
    void rewriteAnswers(const std::string& call, std::function<std::string(std::string)> rewrite);

private:
    struct FacebookUser {
        std::string id;
        std::string name;
        std::vector<std::string> friends;
    };

    void serveClient(const std::string& call, const nlohmann::json& body, const std::string& ticket, int& status,
                     nlohmann::json& answer);
    nlohmann::json board(const std::string& statistic, const std::optional<std::string>& around,
                         const std::optional<std::set<std::string>>& among, int start, int count);
    double delayOf(const std::string& call);
    void pause(double seconds);
    Account* accountOfTicket(const std::string& ticket);
    std::string newTicket(const std::string& accountId);
    nlohmann::json loginAnswer(const Account& account, bool isNew);
    std::string rewritten(const std::string& call, std::string body) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    std::mutex mutex_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::string> tickets_;
    std::set<std::string> expiredTickets_;
    std::map<std::string, FacebookUser> facebookTokens_;
    std::vector<std::string> deviceLoginAnswers_;
    std::map<std::string, std::string> pictures_;
    std::vector<Received> received_;
    std::vector<std::string> faults_;
    std::vector<std::string> calls_;
    std::vector<std::string> events_;
    std::map<std::string, std::pair<int, int>> failingCalls_;
    std::map<std::string, double> delayedCalls_;
    std::map<std::string, std::function<std::string(std::string)>> rewrites_;
    int failCount_ = 0, failStatus_ = 0, failCode_ = 0;
    int throttleCount_ = 0, retryAfter_ = 0;
    int rubbishCount_ = 0;
    int lastId_ = 0;
    std::atomic<double> delaySeconds_ = 0;

    std::mutex clockMutex_;
    std::condition_variable clockTicked_;
    std::optional<double> gameTime_;  ///< Set once the game's clock is told the time.
    std::multiset<double> heldUntil_; ///< The game times at which the answers held back go out.
    std::atomic<bool> creationDisabled_ = false;
};

} // namespace tormalo
