/*
 * Runs an HTTP server on the loopback, in a thread of its own, and answers client API and Graph
 * requests from maps held in memory. A client call is held back for its delay, recorded, checked
 * against the rules of the wire, passed by the failures a test has set up, and only then served by
 * serveClient(). Graph requests go to a handler of their own, without delays or set failures. The
 * handlers and the tests share that state under `mutex_`; the game's time has `clockMutex_` to
 * itself, so that an answer waiting for its time blocks nobody who needs the accounts.
 */
#include "support/BackendStandIn.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>

namespace tormalo {

namespace {

std::atomic<bool> isStopping = false;

// The body of a failed call. `code` only repeats the HTTP status, so the caller must also set that
// status on the response.
nlohmann::json error(int status, int code, std::string_view name) {
    return {{"code", status}, {"status", "BadRequest"}, {"error", name}, {"errorCode", code}, {"errorMessage", name}};
}

// The calls that open a session: they must carry the title id and no ticket, whereas the other
// calls must carry a ticket.
const std::set<std::string> LOGINS{"LoginWithCustomID", "LoginWithFacebook", "LoginWithAndroidDeviceID"};

} // namespace

// The routes are registered before the server thread starts, so the first request already finds
// them. They capture `this`, which is why the destructor must end the thread before the members
// go.
BackendStandIn::BackendStandIn() : server_(std::make_unique<httplib::Server>()) {
    isStopping = false;
    server_->Post(R"(/Client/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string call = request.matches[1];
        Received received{.path = request.path, .body = request.body};
        for (const auto& [name, value] : request.headers)
            received.headers[name] = value;
        // Waits before `mutex_` is taken, since delayOf() locks it too and a held call must not
        // block the others. The two delays add up: 1 s for all calls and 2 s for this one make 3
        // s. As the call is recorded only afterwards, calls() gives the order of serving, not of
        // sending.
        pause(delaySeconds_ + delayOf(call));
        std::lock_guard lock(mutex_);
        received_.push_back(received);
        calls_.push_back(call);
        // Notes the breach for faults() and also refuses the request, so that both the test and
        // the game get to see it.
        const auto fault = [&](const std::string& what) {
            faults_.push_back(call + ": " + what);
            response.status = 400;
            response.set_content(error(400, 1071, "InvalidRequest").dump(), "application/json");
        };
        if (request.get_header_value("Content-Type") != "application/json")
            return fault("the body is not declared as JSON");
        // With exceptions turned off, broken text gives a discarded value, which is no object
        // either, so both cases end in the same fault.
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return fault("the body is no JSON object");
        const std::string ticket = request.get_header_value("X-Authorization");
        // True in just the two wrong cases: a login with a ticket (true != false) and another call
        // without one (false != true).
        if (LOGINS.contains(call) != ticket.empty())
            return fault(ticket.empty() ? "no session ticket" : "a login with a session ticket");
        if (LOGINS.contains(call) && body.value("TitleId", "") != TITLE_ID)
            return fault("the wrong title id");

        // The set failures come after the checks above, so a call that is meant to fail must still
        // be well formed, or it is noted as a fault.
        const auto failing = failingCalls_.find(call);
        if (rubbishCount_ > 0 || (failing != failingCalls_.end() && failing->second.first == 200)) {
            // Rubbish may also come from failCall() with status 200 while the count is 0; the max
            // keeps the count from going negative then.
            rubbishCount_ = std::max(0, rubbishCount_ - 1);
            response.status = 200;
            // The status claims success, but the text breaks off inside a string, so the client's
            // parser has to cope with it.
            response.set_content("{\"code\":200,\"data\":\"<html>", "application/json");
            return;
        }
        // A failure set by name does not run out, and it uses up nothing of the counts below.
        if (failing != failingCalls_.end()) {
            response.status = failing->second.first;
            response.set_content(error(failing->second.first, failing->second.second, "Failing").dump(),
                                 "application/json");
            return;
        }
        // Throttling is used up before the counted failures: after throttleNext(2, 1) and
        // failNext(1, 500, 1), two calls get 429, the third gets 500, and the fourth is served.
        // The wait is told both in the header and in the body.
        if (throttleCount_ > 0) {
            --throttleCount_;
            response.status = 429;
            response.set_header("Retry-After", std::to_string(retryAfter_));
            nlohmann::json throttled = error(429, 1199, "APIClientRequestRateLimitExceeded");
            throttled["retryAfterSeconds"] = retryAfter_;
            response.set_content(throttled.dump(), "application/json");
            return;
        }
        if (failCount_ > 0) {
            --failCount_;
            response.status = failStatus_;
            response.set_content(error(failStatus_, failCode_, "Failing").dump(), "application/json");
            return;
        }
        int status = 200;
        nlohmann::json answer;
        // Changes `status` only on failure. `answer` is then the whole error body; on success it
        // is just the data, which is wrapped below. Rewrites apply to the answers made here, not
        // to the faults and set failures above.
        serveClient(call, body, ticket, status, answer);
        response.status = status;
        response.set_content(
            rewritten(call, status == 200 ? nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", answer}}.dump()
                                          : answer.dump()),
            "application/json");
    });

    // The social network's device login, profile, friends and app events.
    const auto graph = [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        received_.push_back({.path = request.path, .body = request.body});
        const std::string token = request.get_param_value("access_token");
        // Cuts off the version: in "/v12.0/me/friends" the second slash is at index 6, which
        // leaves "/me/friends". The route's pattern requires that slash, so the search finds it.
        // The same short path is the key for rewriteAnswers().
        const std::string path = request.path.substr(request.path.find('/', 1));
        const auto answer = [&](int status, const nlohmann::json& json) {
            response.status = status;
            response.set_content(rewritten(path, json.dump()), "application/json");
        };
        const auto graphError = [&](int code, int subcode) {
            answer(400, {{"error",
                          {{"message", "no"},
                           {"type", "OAuthException"},
                           {"code", code},
                           {"error_subcode", subcode},
                           {"fbtrace_id", "x"}}}});
        };
        if (path == "/device/login" || path == "/device/login_status") {
            // The device login and the app events are sent in the app's name, and an app's token
            // is told by the '|' in it.
            if (token.find('|') == std::string::npos)
                return graphError(190, 0);
            if (path == "/device/login")
                return answer(200, {{"code", "DEVICECODE"},
                                    {"user_code", "AB12CD"},
                                    {"verification_uri", "https://www.facebook.com/device"},
                                    {"expires_in", 420},
                                    {"interval", 1}});
            if (request.get_param_value("code") != "DEVICECODE")
                return graphError(1, 1349152);
            // Each poll uses up one answer, and an empty list counts as pending. With {"pending",
            // "T1"} the first poll is told to wait, the second gets the token T1, and a third
            // would wait again. T1 works for "/me" only if addFacebookUser() has registered it.
            const std::string next = deviceLoginAnswers_.empty() ? "pending" : deviceLoginAnswers_.front();
            if (!deviceLoginAnswers_.empty())
                deviceLoginAnswers_.erase(deviceLoginAnswers_.begin());
            if (next == "pending")
                return graphError(31, 1349174);
            if (next == "declined")
                return graphError(31, 1349173);
            return answer(200, {{"access_token", next}, {"expires_in", 5000000}});
        }
        if (path.ends_with("/activities")) {
            if (token.find('|') == std::string::npos)
                return graphError(190, 0);
            // Shares the list with the client API's WritePlayerEvent; the prefix tells the two
            // apart.
            events_.push_back("fb:" + request.get_param_value("custom_events"));
            return answer(200, {{"success", true}});
        }
        // From here on a request speaks for a user, so its token must be one given to
        // addFacebookUser().
        const auto user = facebookTokens_.find(token);
        if (user == facebookTokens_.end())
            return graphError(190, 460);
        if (path == "/me")
            return answer(200, {{"id", user->second.id}, {"name", user->second.name}, {"first_name", "A"}});
        if (path == "/me/friends") {
            nlohmann::json data = nlohmann::json::array();
            // Lists only friends who have a registered token themselves: for the friends 7 and 8,
            // with a token only for 8, the answer holds just 8.
            for (const auto& [otherToken, other] : facebookTokens_)
                if (std::ranges::count(user->second.friends, other.id))
                    data.push_back({{"id", other.id}, {"name", other.name}, {"installed", true}});
            return answer(200, {{"data", data}});
        }
        answer(404, {{"error", {{"code", 803}}}});
    };
    // Pictures are asked for without a version in the path and without a token. Only the square
    // type is served.
    server_->Get(R"(/([^/]+)/picture)", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        received_.push_back({.path = request.path});
        const auto picture = pictures_.find(request.matches[1]);
        if (request.get_param_value("type") != "square" || picture == pictures_.end()) {
            response.status = 404;
            return;
        }
        response.set_content(picture->second, "image/png");
    });
    server_->Post(R"(/v[0-9.]+/.*)", graph);
    server_->Get(R"(/v[0-9.]+/.*)", graph);

    // The system picks a free port, so test processes can run side by side. Binding on this thread
    // means that url() is right as soon as the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the listening began would be missed.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters: the held answers are let go first, because the server's thread ends only once
// its running handlers have returned. With a game clock that no longer ticks they would wait on,
// and join() with them.
BackendStandIn::~BackendStandIn() {
    {
        // Setting the flag under the lock keeps a waiter from missing the wake-up between testing
        // its condition and falling asleep.
        const std::lock_guard lock(clockMutex_);
        isStopping = true;
    }
    clockTicked_.notify_all();
    server_->stop();
    thread_.join();
}

std::function<std::size_t(double)> BackendStandIn::gameClock() {
    const std::lock_guard lock(clockMutex_);
    gameTime_ = 0;
    return [this](double seconds) {
        const std::lock_guard lock(clockMutex_);
        gameTime_ = seconds;
        clockTicked_.notify_all();
        // Counts the answers due strictly later. With answers held until 1.0, 2.0 and 2.5, a tick
        // to 2.0 gives 1: the one due at 2.0 goes out now, even if its thread has not yet woken to
        // remove its entry.
        return static_cast<std::size_t>(std::distance(heldUntil_.upper_bound(seconds), heldUntil_.end()));
    };
}

/// On the real clock it sleeps in small steps, so that a stopping server need not wait for a slow answer.
void BackendStandIn::pause(double seconds) {
    std::unique_lock lock(clockMutex_);
    if (gameTime_) {
        // The due time is fixed on arrival: 0.5 s of delay at game time 3.0 means 3.5. Erasing by
        // iterator removes just this entry, although others may be due at the same moment.
        const auto held = heldUntil_.insert(*gameTime_ + seconds);
        // The wait gives up the lock while it sleeps, so the clock can tick. Without a delay the
        // condition holds at once.
        clockTicked_.wait(lock, [&] { return isStopping || *gameTime_ >= *held; });
        heldUntil_.erase(held);
        return;
    }
    // The lock must not be held through the sleep, or gameClock() and the destructor would have to
    // wait for it.
    lock.unlock();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!isStopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string BackendStandIn::url() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

BackendStandIn::Account& BackendStandIn::addAccount(const std::string& id) {
    std::lock_guard lock(mutex_);
    // Creates the account or finds the one with that id. The reference stays valid as the map
    // grows, but the lock ends with the return: fill the account in before the game sends calls,
    // and use changeAccount() later.
    Account& account = accounts_[id];
    account.id = id;
    return account;
}

BackendStandIn::Account BackendStandIn::account(const std::string& id) {
    std::lock_guard lock(mutex_);
    // Gives a copy, which later calls do not change. An unknown id throws std::out_of_range.
    return accounts_.at(id);
}

std::vector<std::string> BackendStandIn::accountIds() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    ids.reserve(accounts_.size());
    for (const auto& [id, account] : accounts_)
        ids.push_back(id);
    return ids;
}

std::optional<std::string> BackendStandIn::accountOfCustomId(const std::string& customId) {
    std::lock_guard lock(mutex_);
    // Searches in the order of the ids, as LoginWithCustomID does, so both find the same account.
    for (const auto& [id, account] : accounts_)
        if (account.customIds.contains(customId))
            return id;
    return std::nullopt;
}

void BackendStandIn::addFacebookUser(const std::string& token, const std::string& facebookId, const std::string& name,
                                     std::vector<std::string> friendIds) {
    std::lock_guard lock(mutex_);
    facebookTokens_[token] = {facebookId, name, std::move(friendIds)};
}

void BackendStandIn::changeAccount(const std::string& id, const std::function<void(Account&)>& change) {
    std::lock_guard lock(mutex_);
    change(accounts_.at(id));
}

void BackendStandIn::setPicture(const std::string& facebookId, std::string bytes) {
    std::lock_guard lock(mutex_);
    pictures_[facebookId] = std::move(bytes);
}

void BackendStandIn::setDeviceLoginAnswers(std::vector<std::string> answers) {
    std::lock_guard lock(mutex_);
    deviceLoginAnswers_ = std::move(answers);
}

void BackendStandIn::rewriteAnswers(const std::string& call, std::function<std::string(std::string)> rewrite) {
    std::lock_guard lock(mutex_);
    if (rewrite)
        rewrites_[call] = std::move(rewrite);
    else
        rewrites_.erase(call);
}

std::string BackendStandIn::rewritten(const std::string& call, std::string body) const {
    const auto rewrite = rewrites_.find(call);
    return rewrite == rewrites_.end() ? body : rewrite->second(std::move(body));
}

std::vector<BackendStandIn::Received> BackendStandIn::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> BackendStandIn::faults() {
    std::lock_guard lock(mutex_);
    return faults_;
}

std::vector<std::string> BackendStandIn::calls() {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> BackendStandIn::events() {
    std::lock_guard lock(mutex_);
    return events_;
}

void BackendStandIn::failNext(int count, int status, int errorCode) {
    std::lock_guard lock(mutex_);
    // Replaces what was left of an earlier count. The count covers calls of any name, in the order
    // in which they are served.
    failCount_ = count;
    failStatus_ = status;
    failCode_ = errorCode;
}

void BackendStandIn::throttleNext(int count, int retryAfterSeconds) {
    std::lock_guard lock(mutex_);
    throttleCount_ = count;
    retryAfter_ = retryAfterSeconds;
}

void BackendStandIn::answerRubbishNext(int count) {
    std::lock_guard lock(mutex_);
    rubbishCount_ = count;
}

void BackendStandIn::expireTickets() {
    std::lock_guard lock(mutex_);
    // Marks only the tickets given out so far. New tickets have new numbers, so the game can get
    // in again by logging in.
    for (const auto& [ticket, id] : tickets_)
        expiredTickets_.insert(ticket);
}

void BackendStandIn::delayCall(const std::string& call, double seconds) {
    std::lock_guard lock(mutex_);
    delayedCalls_[call] = seconds;
}

double BackendStandIn::delayOf(const std::string& call) {
    std::lock_guard lock(mutex_);
    const auto found = delayedCalls_.find(call);
    return found == delayedCalls_.end() ? 0 : found->second;
}

void BackendStandIn::failCall(const std::string& call, int status, int errorCode) {
    std::lock_guard lock(mutex_);
    if (status == 0)
        failingCalls_.erase(call);
    else
        failingCalls_[call] = {status, errorCode};
}

// Null for an unknown or an expired ticket. The caller must hold `mutex_` for as long as it uses
// the pointer.
BackendStandIn::Account* BackendStandIn::accountOfTicket(const std::string& ticket) {
    const auto found = tickets_.find(ticket);
    if (found == tickets_.end() || expiredTickets_.contains(ticket))
        return nullptr;
    return &accounts_.at(found->second);
}

std::string BackendStandIn::newTicket(const std::string& accountId) {
    // The counter also numbers new accounts and is never set back, so no ticket repeats: for the
    // account "A1" and a counter at 4 the ticket is "A1-ticket-5".
    std::string ticket = fmt::format("{}-ticket-{}", accountId, ++lastId_);
    tickets_[ticket] = accountId;
    return ticket;
}

nlohmann::json BackendStandIn::loginAnswer(const Account& account, bool isNew) {
    // Every login adds a ticket; the account's earlier ones stay valid.
    return {{"SessionTicket", newTicket(account.id)},
            {"PlayFabId", account.id},
            {"NewlyCreated", isNew},
            {"LastLoginTime", "2026-12-29T03:00:00Z"}};
}

// Ranks the accounts that have the statistic, limited to `among` if given, and cuts out one page.
// With `around` the page is placed by that player's rank and `start` is ignored. The caller holds
// `mutex_`.
nlohmann::json BackendStandIn::board(const std::string& statistic, const std::optional<std::string>& around,
                                     const std::optional<std::set<std::string>>& among, int start, int count) {
    std::vector<const Account*> ranked;
    for (const auto& [id, account] : accounts_)
        if (account.statistics.contains(statistic) && (!among || among->contains(id)))
            ranked.push_back(&account);
    // Highest value first. The stable sort keeps ties in the order of the ids: A with 5, B with 9
    // and C with 5 give B, A, C.
    std::ranges::stable_sort(ranked, std::greater<>(),
                             [&](const Account* account) { return account->statistics.at(statistic); });
    if (around) {
        const auto own = std::ranges::find(ranked, *around, &Account::id);
        if (own == ranked.end()) {
            // As the hosted service does: a player without the statistic is put at the first place.
            nlohmann::json entry{{"PlayFabId", *around}, {"Position", 0}, {"StatValue", 0}};
            if (!accounts_.at(*around).displayName.empty())
                entry["DisplayName"] = accounts_.at(*around).displayName;
            return {{"Leaderboard", nlohmann::json::array({entry})}, {"Version", 1}};
        }
        // Puts the player in the middle of the page: at rank 7 with a count of 10 it starts at 2,
        // and at rank 3 it starts at 0 instead of -2.
        start = std::max(0, static_cast<int>(own - ranked.begin()) - count / 2);
    }
    nlohmann::json list = nlohmann::json::array();
    // Positions count from 0 over the whole ranking, not within the page. A start past the end
    // gives an empty list.
    for (int position = start; position < std::min<int>(start + count, static_cast<int>(ranked.size())); ++position) {
        nlohmann::json entry{{"PlayFabId", ranked[position]->id},
                             {"Position", position},
                             {"StatValue", ranked[position]->statistics.at(statistic)}};
        // A player without a name gets no DisplayName key at all, rather than an empty one.
        if (!ranked[position]->displayName.empty())
            entry["DisplayName"] = ranked[position]->displayName;
        list.push_back(entry);
    }
    return {{"Leaderboard", list}, {"Version", 1}};
}

// Serves one well-formed call with `mutex_` held by the caller. The logins come first, as they
// have no ticket; everything after them works on the account that the ticket belongs to.
void BackendStandIn::serveClient(const std::string& call, const nlohmann::json& body, const std::string& ticket,
                                 int& status, nlohmann::json& answer) {
    const auto fail = [&](int code, std::string_view name) {
        status = 400;
        answer = error(400, code, name);
    };
    if (call == "LoginWithCustomID") {
        const std::string customId = body.value("CustomId", "");
        if (customId.size() < 16)
            return fail(1000, "InvalidParams");
        for (auto& [id, account] : accounts_)
            if (account.customIds.contains(customId))
                return void(answer = loginAnswer(account, false));
        // A known id has been let in above, so a missing CreateAccount and disabled creation only
        // affect new players.
        if (!body.value("CreateAccount", false))
            return fail(1001, "AccountNotFound");
        if (creationDisabled_)
            return fail(22000, "PlayerCreationDisabled");
        // Counts up once here and reuses the number in the next line. From a counter at 0 the
        // account is "NEW0001" and its ticket "NEW0001-ticket-2", so the next new account is
        // "NEW0003".
        Account& account = accounts_[fmt::format("NEW{:04}", ++lastId_)];
        account.id = fmt::format("NEW{:04}", lastId_);
        account.customIds.insert(customId);
        answer = loginAnswer(account, true);
        return;
    }
    if (call == "LoginWithFacebook") {
        const auto user = facebookTokens_.find(body.value("AccessToken", ""));
        if (user == facebookTokens_.end())
            return fail(1013, "InvalidFacebookToken");
        // Compares the user's id, not the token, so a second token of the same user leads to the
        // same account.
        for (auto& [id, account] : accounts_)
            if (account.facebookId == user->second.id)
                return void(answer = loginAnswer(account, false));
        if (!body.value("CreateAccount", false))
            return fail(1001, "AccountNotFound");
        Account& account = accounts_[fmt::format("NEW{:04}", ++lastId_)];
        account.id = fmt::format("NEW{:04}", lastId_);
        account.facebookId = user->second.id;
        answer = loginAnswer(account, true);
        return;
    }
    Account* account = accountOfTicket(ticket);
    // Answers 401 instead of the 400 of the other refusals, and does so for expired tickets as
    // well as unknown ones.
    if (!account) {
        status = 401;
        answer = error(401, 1100, "InvalidSessionTicket");
        return;
    }
    if (call == "GetAccountInfo") {
        nlohmann::json info{
            {"PlayFabId", account->id}, {"Created", "2026-01-01T00:00:00Z"}, {"TitleInfo", nlohmann::json::object()}};
        if (!account->displayName.empty())
            info["TitleInfo"]["DisplayName"] = account->displayName;
        if (!account->facebookId.empty())
            info["FacebookInfo"] = {{"FacebookId", account->facebookId}};
        answer = {{"AccountInfo", info}};
    } else if (call == "LinkFacebookAccount") {
        const auto user = facebookTokens_.find(body.value("AccessToken", ""));
        if (user == facebookTokens_.end())
            return fail(1013, "InvalidFacebookToken");
        // A user linked to another account is refused first, then an account already linked to a
        // different user. Linking the same user again passes both checks and succeeds.
        for (const auto& [id, other] : accounts_)
            if (other.facebookId == user->second.id && id != account->id)
                return fail(1012, "LinkedAccountAlreadyClaimed");
        if (!account->facebookId.empty() && account->facebookId != user->second.id)
            return fail(1011, "AccountAlreadyLinked");
        account->facebookId = user->second.id;
        answer = nlohmann::json::object();
    } else if (call == "UpdateUserTitleDisplayName") {
        const std::string name = body.value("DisplayName", "");
        // From 3 to 25 bytes, both included, so a letter outside ASCII counts more than once.
        if (name.size() < 3 || name.size() > 25)
            return fail(1000, "InvalidParams");
        // Names are compared exactly, upper and lower case included, and a player may send the
        // current name again.
        for (const auto& [id, other] : accounts_)
            if (other.displayName == name && id != account->id)
                return fail(1058, "NameNotAvailable");
        account->displayName = name;
        answer = {{"DisplayName", name}};
    } else if (call == "GetUserData") {
        nlohmann::json data = nlohmann::json::object();
        for (const auto& [key, value] : account->data)
            data[key] = {{"Value", value}, {"LastUpdated", "2026-12-29T03:00:00Z"}, {"Permission", "Private"}};
        answer = {{"Data", data}, {"DataVersion", 3}};
    } else if (call == "UpdateUserData") {
        // A missing Data becomes null, which is no object and so is refused like an empty or too
        // large one.
        const nlohmann::json data = body.value("Data", nlohmann::json());
        if (!data.is_object() || data.empty() || data.size() > 10)
            return fail(1000, "InvalidParams");
        for (const auto& [key, value] : data.items()) {
            // A null value deletes its key; keys that are not sent stay as they are.
            if (value.is_null())
                account->data.erase(key);
            else if (!value.is_string() || value.get<std::string>().size() > 300000)
                return fail(1000, "InvalidParams");
            else
                account->data[key] = value.get<std::string>();
        }
        answer = {{"DataVersion", 4}};
    } else if (call == "UpdatePlayerStatistics") {
        const nlohmann::json statistics = body.value("Statistics", nlohmann::json());
        if (!statistics.is_array())
            return fail(1000, "InvalidParams");
        // The new value replaces the old one, even if it is lower.
        for (const nlohmann::json& statistic : statistics)
            account->statistics[statistic.value("StatisticName", "")] = statistic.value("Value", 0);
        answer = nlohmann::json::object();
    } else if (call == "GetLeaderboard" || call == "GetFriendLeaderboard" || call == "GetLeaderboardAroundPlayer" ||
               call == "GetFriendLeaderboardAroundPlayer") {
        std::optional<std::set<std::string>> among;
        if (call.find("Friend") != std::string::npos) {
            if (body.value("ExternalPlatformFriends", "") != "Facebook")
                return fail(1000, "InvalidParams");
            // The player's own account is part of the friends' board, with or without friends.
            among = std::set{account->id};
            // Goes from the account to its user of the social network, then from that user's
            // friends back to the accounts linked to them. The check for an empty id keeps
            // unlinked accounts out.
            for (const auto& [token, user] : facebookTokens_)
                if (user.id == account->facebookId)
                    for (const auto& [id, other] : accounts_)
                        if (std::ranges::count(user.friends, other.facebookId) && !other.facebookId.empty())
                            among->insert(id);
        }
        // Asking for 0 gives 1 and asking for 500 gives 100; without a count it is 10.
        const int count = std::clamp(body.value("MaxResultsCount", 10), 1, 100);
        const bool isAround = call.ends_with("AroundPlayer");
        answer = board(body.value("StatisticName", ""), isAround ? std::optional(account->id) : std::nullopt, among,
                       body.value("StartPosition", 0), count);
    } else if (call == "WritePlayerEvent") {
        events_.push_back(body.value("EventName", ""));
        // Numbered by the list's length after adding, so the first event gets "E1"; events of the
        // social network count too.
        answer = {{"EventId", fmt::format("E{}", events_.size())}};
    } else
        fail(1071, "InvalidRequest");
}

} // namespace tormalo
