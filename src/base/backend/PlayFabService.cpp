/*
 * Logs the player in to the embedded or hosted backend and carries progress, statistics,
 * leaderboards and events over that session. Calls pass from `request` through `send` to the
 * transport and come back in `answered`, which retries, logs in again or hands the answer to the
 * caller. Nothing blocks: the stage's frame signal drives `advance`, which runs the transport and
 * the timers. Uploads go one at a time, and only after the account's records have been read, while
 * leaderboard loads wait for running writes. `init` must come before the first frame work, and
 * `send` makes up for it when needed.
 */
#include "base/backend/PlayFabService.h"

#include "base/backend/EmbeddedBackend.h"
#include "base/backend/HostedBackend.h"
#include "base/localStorage/LocalStorage.h"
#include "base/tracking/TrackingJson.h"
#include "framework/util/Zlib.h"
#include "platform/Base64.h"
#include "platform/Log.h"
#include "platform/UserFiles.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

namespace tormalo {

namespace {

/// Errors that say "not now": the same call may well succeed a little later.
bool isPassing(const PlayFabError& error) {
    static const std::set<int> CODES{1199, 1342, 1133, 1287, 1123, 1127};
    static const std::set<int> STATUSES{408, 409, 429, 500, 502, 503, 504};
    // The HTTP status decides only when the backend gave no code of its own, so an unlisted code
    // under status 503 is final. Both at 0 means that no answer came at all.
    return CODES.contains(error.errorCode) || (error.errorCode == 0 && STATUSES.contains(error.httpCode)) ||
           (error.httpCode == 0 && error.errorCode == 0);
}

// These errors lead `answered` to a new login instead of a timed retry.
bool isSessionLost(const PlayFabError& error) {
    return error.errorCode == PlayFabErrors::NOT_AUTHENTICATED ||
           error.errorCode == PlayFabErrors::INVALID_SESSION_TICKET;
}

// Four numbers of eight hex digits each make 32 characters, which `isCustomId` accepts.
std::string newCustomId() {
    std::random_device source;
    std::uniform_int_distribution<std::uint32_t> digits;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", digits(source), digits(source), digits(source), digits(source));
}

/// Ids of earlier versions are welcome too; only what damage leaves is not.
bool isCustomId(std::string_view id) {
    // Spaces and control characters fail too, so a trailing line break makes an id invalid. The
    // character is unsigned because `isgraph` is undefined for negative values.
    return !id.empty() && id.size() <= 100 &&
           std::ranges::all_of(id, [](unsigned char character) { return std::isgraph(character) != 0; });
}

// Cuts to 64 bytes and then replaces what is neither letter nor digit: "level-up 2" becomes
// "level_up_2".
std::string eventName(std::string_view name) {
    std::string cleaned(name.substr(0, 64));
    std::ranges::replace_if(
        cleaned, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return cleaned;
}

/// An answer's data as `read` takes it, or the request's error: the backend's own, or what was wrong with the answer.
template <class T>
struct Reading {
    // Empty exactly when the reading failed; `error` has a meaning only then.
    std::optional<T> value;
    PlayFabError error;
};

// Turns a fault thrown by `read` into an ordinary error, so callers handle a malformed answer like
// a refusal. An answer without an error must carry data, since it is dereferenced unchecked. This
// runs after `answered`, so a malformed answer is not retried.
template <class T>
Reading<T> readData(const BackendAnswer& answer, std::string_view call, T (*read)(const nlohmann::json&)) {
    if (answer.error)
        return {.error = *answer.error};
    try {
        return {.value = read(*answer.data)};
    } catch (const AnswerFault& fault) {
        logWarning("The backend's answer to {} is kept out: {}", call, fault.what());
        return {.error = PlayFabError{.httpCode = 200, .error = "UnreadableAnswer", .errorMessage = fault.what()}};
    }
}

// Only the global board has a statistic of its own; every other type, friends included, shares
// `STARS`.
std::string_view statisticOf(LeaderboardType type) {
    return type == LeaderboardType::TYPE_GLOBAL ? GameBackendStatisticsConstants::STARS_GLOBAL
                                                : GameBackendStatisticsConstants::STARS;
}

} // namespace

std::optional<PlayFabLeaderboardEntryDetails>
PlayFabLeaderboard::getEntryDetailsByDisplayName(const std::optional<std::string>& displayName) const {
    if (!displayName)
        return std::nullopt;
    const auto found = detailsByDisplayName.find(*displayName);
    return found == detailsByDisplayName.end() ? std::nullopt : std::optional(found->second);
}

PlayFabService::PlayFabService(Device& device, const Settings& settings, ILocalStorageService& storage, Stage& stage,
                               BackendDataUpdatedSignal& dataUpdated, BackendErrorSignal& errors,
                               LeaderboardUpdatedSignal& leaderboardUpdated, BackendSocialLoginSignal& socialLogin)
    : device_(device),
      settings_(settings),
      storage_(storage),
      stage_(stage),
      dataUpdated_(dataUpdated),
      errors_(errors),
      leaderboardUpdated_(leaderboardUpdated),
      socialLogin_(socialLogin) {}

PlayFabService::~PlayFabService() {
    // Its handlers refer to what follows, so nothing may be answered from here on.
    transport_.reset();
}

void PlayFabService::init() {
    // Several entry points call this, so a second call must keep the transport and its running
    // requests.
    if (transport_)
        return;
    isEmbedded_ = settings_.playFab.titleId.empty();
    if (isEmbedded_)
        transport_ = std::make_unique<EmbeddedBackend>(device_.facts().dataFolder,
                                                       [&device = device_] { return device.millisecondsSince1970(); });
    else
        transport_ =
            std::make_unique<HostedBackend>(device_.http(), settings_.playFab.titleId, settings_.playFab.baseUrl);
    // Retries, delayed answers and the transport's own work all depend on this connection.
    frames_ = stage_.enterFrame.connect([this] { advance(); });
    // Names left from an earlier run come back here: "a,b" gives two entries, and an empty string
    // gives none.
    const std::string unconfirmed = storage_.loadString(UNCONFIRMED_PROGRESS_KEY).value_or("");
    for (const std::string_view item : split(unconfirmed, ','))
        if (!item.empty())
            unconfirmed_.emplace(item);
    logInfo("The backend is {}", isEmbedded_ ? "embedded in the game" : "hosted");
}

// Replaces the set in memory and in the store together, and writes only on a change. The names are
// joined with commas, so an item's id must not contain one. An empty set removes the key.
void PlayFabService::markUnconfirmed(std::set<std::string> items) {
    if (items == unconfirmed_)
        return;
    unconfirmed_ = std::move(items);
    if (unconfirmed_.empty()) {
        storage_.removeData(UNCONFIRMED_PROGRESS_KEY);
        return;
    }
    std::string list;
    for (const std::string& item : unconfirmed_)
        list += (list.empty() ? "" : ",") + item;
    storage_.saveString(UNCONFIRMED_PROGRESS_KEY, list);
}

void PlayFabService::advance() {
    transport_->advance();
    const double now = device_.secondsSinceLaunch();
    // The first timer is the one due soonest. It is moved out and erased before it runs, because
    // the action may add timers itself.
    while (!timers_.empty() && timers_.begin()->first <= now) {
        auto action = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        action();
    }
}

void PlayFabService::later(double seconds, std::function<void()> action) {
    timers_.emplace(device_.secondsSinceLaunch() + seconds, std::move(action));
}

// `seconds` spans the whole request, with all its tries and the waits between them. Except for
// logins, a call without a ticket never reaches the transport.
void PlayFabService::request(std::string name, nlohmann::json body, double seconds,
                             std::function<void(const BackendAnswer&)> handler) {
    Request request{.call = {.name = std::move(name), .body = std::move(body)},
                    .deadline = device_.secondsSinceLaunch() + seconds,
                    .handler = std::move(handler)};
    if (!request.call.name.starts_with("Login") && !ticket_) {
        // Answered later all the same, so that callers see one course of events.
        later(0, [handler = std::move(request.handler)] {
            handler({.error = PlayFabError{.errorCode = PlayFabErrors::NOT_AUTHENTICATED, .error = "NotLoggedIn"}});
        });
        return;
    }
    send(std::move(request));
}

void PlayFabService::send(Request request) {
    if (!transport_)
        init();
    // Set anew on each send, so a request repeated after a new login carries the new ticket. The
    // copy kept in the request later tells `answered` which session failed.
    request.call.sessionTicket = request.call.name.starts_with("Login") ? std::nullopt : ticket_;
    // A try gets no more than the time left, and at least 0.1 seconds even when the deadline has
    // passed.
    request.call.timeoutSeconds =
        std::max(0.1, std::min(REQUEST_SECONDS, request.deadline - device_.secondsSinceLaunch()));
    // The transport takes the call over, while the request moves into the handler whole, ready to
    // be sent again.
    BackendCall call = request.call;
    transport_->call(std::move(call), [this, request = std::move(request)](const BackendAnswer& answer) mutable {
        answered(std::move(request), answer);
    });
}

// Decides what becomes of an answer: success goes to the handler, a lost session leads to one new
// login, a passing error to a later try, and anything else to the handler as it is.
void PlayFabService::answered(Request request, const BackendAnswer& answer) {
    if (!answer.error) {
        request.handler(answer);
        return;
    }
    const PlayFabError& error = *answer.error;
    const double now = device_.secondsSinceLaunch();
    if (isSessionLost(error) && request.mayLogInAgain && !request.call.name.starts_with("Login") && ticket_) {
        // Allowed once per request, so a backend that refuses the new session too can't cause an
        // endless round of logins.
        request.mayLogInAgain = false;
        if (request.call.sessionTicket != ticket_) {
            send(std::move(request)); // another request has logged in again meanwhile
            return;
        }
        // One new login serves every request that the old session failed.
        const bool isFirst = waitingForLogin_.empty();
        waitingForLogin_.push_back(std::move(request));
        if (!isFirst)
            return;
        logInfo("The backend session has ended; logging in again");
        // The first waiting request sets the login's deadline. Requests that fail on the old
        // ticket meanwhile join the list and share the outcome.
        loginWith(useFacebookLogin_, waitingForLogin_.front().deadline, [this](bool success) {
            // The list is emptied before anything is sent or answered, since a handler may start
            // requests that begin a new wait.
            for (auto waiting = std::exchange(waitingForLogin_, {}); Request & request : waiting) {
                if (success)
                    send(std::move(request));
                else
                    request.handler({.error = PlayFabError{.errorCode = PlayFabErrors::NOT_AUTHENTICATED,
                                                           .error = "NotAuthenticated"}});
            }
        });
        return;
    }
    // The wait doubles with each attempt: 0.5 seconds at attempt 0, 1 at attempt 1, 4 at attempt
    // 3. A longer wait asked for by the backend replaces it, and 30 seconds is the limit.
    const double wait = std::min(30.0, std::max(answer.retryAfterSeconds, 0.5 * (1 << request.attempt)));
    // A retry that would start at or after the deadline is given up at once, so the caller hears
    // of the error without a useless wait.
    if (isPassing(error) && request.attempt + 1 < MAX_ATTEMPTS && now + wait < request.deadline) {
        ++request.attempt;
        later(wait, [this, request = std::move(request)]() mutable { send(std::move(request)); });
        return;
    }
    logInfo("The backend's {} failed: {} {} {}", request.call.name, error.httpCode, error.errorCode, error.error);
    request.handler(answer);
}

// Tries the social login first when there is a token and falls back to the custom id if it fails.
// Both share one deadline, so the fallback gets only the time that is left. `done` gets false if
// that time is already up.
void PlayFabService::initialLogin(std::optional<std::string> facebookToken, std::function<void(bool)> done) {
    init();
    // Kept in the service because a lost session may need the token for another login.
    facebookToken_ = std::move(facebookToken);
    const double deadline = device_.secondsSinceLaunch() + LOGIN_SECONDS;
    if (!facebookToken_) {
        loginWith(false, deadline, std::move(done));
        return;
    }
    loginWith(true, deadline, [this, deadline, done = std::move(done)](bool success) {
        if (success || device_.secondsSinceLaunch() >= deadline)
            done(success);
        else
            loginWith(false, deadline, done);
    });
}

// Logs in by the social token or the custom id, creating the account if there is none. Without a
// token, `useFacebook` falls back to the custom id. `done(true)` comes only after the account info
// has been asked for, whether or not it could be read.
void PlayFabService::loginWith(bool useFacebook, double deadline, std::function<void(bool)> done) {
    nlohmann::json body{{"TitleId", settings_.playFab.titleId}, {"CreateAccount", true}};
    std::string call;
    if (useFacebook && facebookToken_) {
        call = "LoginWithFacebook";
        body["AccessToken"] = *facebookToken_;
    } else {
        call = "LoginWithCustomID";
        body["CustomId"] = customId();
    }
    Request login{.call = {.name = call, .body = std::move(body)}, .deadline = deadline};
    login.handler = [this, call, useFacebook, deadline, done = std::move(done)](const BackendAnswer& answer) {
        const Reading login = readData(answer, call, readLoginAnswer);
        if (!login.value) {
            done(false);
            return;
        }
        // Remembered only on success, so that `answered` renews the session by the way that last
        // worked.
        useFacebookLogin_ = useFacebook;
        tookLogin(*login.value);
        readAccountInfo(deadline, [done] { done(true); });
    };
    send(std::move(login));
}

// Gives the id that identifies this player without a social login. A valid file wins over the
// saves, and a new id is made only when neither copy is valid. The copy that differs is then
// rewritten: with "A" in the file and "B" in the saves, both end up as "A".
std::string PlayFabService::customId() {
    const std::filesystem::path file = std::filesystem::path(device_.facts().dataFolder) / LOGIN_ID_FILE;
    std::optional<std::string> kept;
    // An unreadable file counts as a missing one, so the copy in the saves can still serve.
    try {
        if (std::filesystem::exists(file))
            kept = readUserFile(file);
    } catch (const std::exception& fault) {
        logWarning("The login id can't be read: {}", fault.what());
    }
    const std::optional<std::string> stored = storage_.loadString(LocalStorage::PLAY_FAB_CUSTOM_ID);
    // Either copy gives the id when the other is lost; the file is the one that damage to the saves can't reach.
    std::string id = kept && isCustomId(*kept) ? *kept : stored && isCustomId(*stored) ? *stored : newCustomId();
    if (kept != id) {
        try {
            const FolderLock lock(file.parent_path());
            replaceFile(file, id);
        } catch (const std::exception& fault) {
            logInfo("The login id is kept in the saves alone: {}", fault.what());
        }
    }
    if (stored != id)
        storage_.saveString(LocalStorage::PLAY_FAB_CUSTOM_ID, id);
    return id;
}

// Takes over a new session. The old id must be compared before it is overwritten, because a
// renewed session of the same account keeps its boards, its account info and the permission to
// upload.
void PlayFabService::tookLogin(const LoginAnswer& login) {
    const std::string& id = login.playFabId;
    if (playFabId != id) {
        // Another account's records have yet to be read.
        haveRecordsBeenRead_ = false;
        boards_.clear();
        userAccountInfo.reset();
    }
    ticket_ = login.sessionTicket;
    playFabId = id;
    isNewAccount = login.isNewlyCreated;
    if (isNewAccount)
        haveRecordsBeenRead_ = true; // a new account has none
    logInfo("Logged in to the backend as {}{}", id, isNewAccount ? ", a new account" : "");
}

// Uses what is left of the login's deadline. A failure keeps the info already held, which
// `tookLogin` has cleared if the account changed, and does not fail the login.
void PlayFabService::readAccountInfo(double deadline, std::function<void()> done) {
    request("GetAccountInfo", nlohmann::json::object(), deadline - device_.secondsSinceLaunch(),
            [this, done = std::move(done)](const BackendAnswer& answer) {
                if (Reading account = readData(answer, "GetAccountInfo", readAccountInfoAnswer); account.value)
                    userAccountInfo = std::move(account.value);
                done();
            });
}

void PlayFabService::getUserData(std::function<void(bool)> done, std::function<void()> beforeRecords) {
    // The account is noted when the request starts, so an answer that arrives after a change of
    // account can be told apart.
    request("GetUserData", nlohmann::json::object(), REQUEST_SECONDS,
            [this, account = playFabId, done = std::move(done),
             beforeRecords = std::move(beforeRecords)](const BackendAnswer& answer) {
                if (playFabId != account) {
                    // Another login came first; these records are not the player's any more.
                    done(false);
                    return;
                }
                const Reading records = readData(answer, "GetUserData", readUserDataAnswer);
                if (!records.value) {
                    errors_.dispatch(records.error);
                    done(false);
                    return;
                }
                // Set before the callbacks, because they may save progress, and `pumpUploads`
                // would refuse it otherwise. `beforeRecords` runs only for a good answer and ahead
                // of the listeners.
                haveRecordsBeenRead_ = true;
                if (beforeRecords)
                    beforeRecords();
                dataUpdated_.dispatch(*records.value);
                done(true);
            });
}

// Queues one upload. The names are marked before anything is sent, so if the game ends first, the
// next run still finds them in the store.
void PlayFabService::savePersistentData(const std::vector<PersistentItem>& items) {
    if (items.empty())
        return;
    std::set<std::string> unconfirmed = unconfirmed_;
    for (const PersistentItem& item : items)
        unconfirmed.emplace(item.itemId);
    markUnconfirmed(std::move(unconfirmed));
    uploads_.push_back(items);
    pumpUploads();
}

// Starts the oldest upload unless one is running. One at a time keeps the order, so an older copy
// of an item can't overwrite a newer one.
void PlayFabService::pumpUploads() {
    if (isUploading_ || uploads_.empty())
        return;
    isUploading_ = true;
    std::vector<PersistentItem> items = std::move(uploads_.front());
    uploads_.pop_front();
    std::set<std::string> sent;
    for (const PersistentItem& item : items)
        sent.emplace(item.itemId);
    const auto finish = [this, sent](std::optional<PlayFabError> error, int version) {
        // Cleared before the signals go out, so a listener that saves can start the next upload
        // itself. The call at the end then finds it running and returns.
        isUploading_ = false;
        if (!error) {
            // What a later upload sends again is not confirmed yet.
            std::set<std::string> unconfirmed = unconfirmed_;
            // If this upload sent A and B while A is queued again, only B is confirmed. After an
            // error nothing is removed, so both stay marked.
            for (const std::string& item : sent)
                if (std::ranges::none_of(uploads_, [&](const auto& upload) {
                        return std::ranges::count(upload, item, &PersistentItem::itemId) > 0;
                    }))
                    unconfirmed.erase(item);
            markUnconfirmed(std::move(unconfirmed));
        }
        if (error)
            errors_.dispatch(*error);
        else
            dataUpdated_.dispatch({.version = version, .data = std::nullopt});
        pumpUploads();
    };
    // Uploading now could replace progress on the backend that this run has not seen. Without a
    // login the request goes on and `request` answers it with an error.
    if (!haveRecordsBeenRead_ && isLoggedIn()) {
        logInfo("{} is not uploaded: the backend's records were never read in this run", items.front().itemId);
        // Finished through a timer, so that a long queue of refused uploads does not nest call
        // within call.
        later(0,
              [finish] { finish(PlayFabError{.errorCode = PlayFabErrors::NOT_SENT, .error = "RecordsNotRead"}, 0); });
        return;
    }
    nlohmann::json data = nlohmann::json::object();
    // The compressed bytes are binary and JSON holds text, hence the Base64. If an id occurs twice
    // in one upload, the later item wins.
    for (const PersistentItem& item : items)
        data[std::string(item.itemId)] = encodeBase64(zlibCompress(item.bytes));
    nlohmann::json body{{"Data", std::move(data)}};
    request("UpdateUserData", std::move(body), UPLOAD_SECONDS, [finish](const BackendAnswer& answer) {
        const Reading version = readData(answer, "UpdateUserData", readDataVersionAnswer);
        finish(version.value ? std::nullopt : std::optional(version.error), version.value.value_or(0));
    });
}

void PlayFabService::updateUserStatistics(std::string_view name, int value) {
    nlohmann::json body{{"Statistics", {{{"StatisticName", name}, {"Value", value}}}}};
    request("UpdatePlayerStatistics", std::move(body), REQUEST_SECONDS,
            [this, written = startBoardWrite()](const BackendAnswer& answer) {
                // Called before the error is looked at, since a failed write must release the
                // waiting boards too.
                written();
                if (!answer.error)
                    return;
                // The flag is touched only for this code, so the warning appears once while the
                // error is dispatched each time.
                if (answer.error->errorCode == 1082 && !std::exchange(hasWarnedOfStatistics_, true))
                    logWarning("The backend's title does not let the game post statistics");
                errors_.dispatch(*answer.error);
            });
}

// Null until a load of this type has finished. The pointer refers into `boards_`, which a change
// of account or of the player's name clears, so don't keep it.
const PlayFabLeaderboard* PlayFabService::getLeaderBoard(LeaderboardType type) const {
    const auto found = boards_.find(type);
    return found == boards_.end() ? nullptr : &found->second;
}

// Counts a write that boards must wait for and returns the function that ends it. Call that
// function exactly once. With two writes running, the first end lowers the count to 1 and does
// nothing; the second reaches 0 and starts the waiting loads.
std::function<void()> PlayFabService::startBoardWrite() {
    ++boardWritesRunning_;
    return [this] {
        if (--boardWritesRunning_ > 0)
            return;
        // Swapped out first, because a load puts itself back on the list if another write has
        // begun.
        for (auto waiting = std::exchange(boardsWaiting_, {}); const auto& load : waiting)
            load();
    };
}

// Loads the top three places and up to 100 entries around the player, then publishes them as one
// board. While a statistic or name is being written the load is put off, with its own copy of the
// names, so that it can show the new value.
void PlayFabService::loadLeaderBoard(LeaderboardType type, const StringMap<std::string>& facebookNames) {
    if (boardWritesRunning_ > 0) {
        boardsWaiting_.emplace_back([this, type, facebookNames] { loadLeaderBoard(type, facebookNames); });
        return;
    }
    const bool ofFriends = type == LeaderboardType::TYPE_FRIENDS;
    nlohmann::json top{{"StatisticName", statisticOf(type)}, {"StartPosition", 0}, {"MaxResultsCount", 3}};
    nlohmann::json around{{"StatisticName", statisticOf(type)}, {"MaxResultsCount", 100}};
    if (ofFriends)
        top["ExternalPlatformFriends"] = around["ExternalPlatformFriends"] = "Facebook";

    PlayFabLeaderboard& board = loading_[type] = PlayFabLeaderboard{.type = type};
    // The key is the same derived name that `tieFacebookAccount` sets on the backend, which lets a
    // board entry lead back to the friend's full name.
    for (const auto& [facebookId, fullName] : facebookNames)
        board.detailsByDisplayName.emplace(facebookDisplayName(facebookId),
                                           PlayFabLeaderboardEntryDetails{facebookId, fullName});
    // Two calls, and one answer once both are in.
    auto parts = std::make_shared<int>(2);
    auto failure = std::make_shared<std::optional<PlayFabError>>();
    const std::string topCall = ofFriends ? "GetFriendLeaderboard" : "GetLeaderboard";
    const std::string aroundCall = topCall + "AroundPlayer";
    const auto take = [this, type, parts, failure](const BackendAnswer& answer, std::string_view call, bool isTop) {
        auto found = loading_.find(type);
        if (found == loading_.end())
            return;
        Reading entries = readData(answer, call, readLeaderboardAnswer);
        // A failed part still waits for the other one, so listeners get one error and never half a
        // board. If both fail, the later error is reported.
        if (!entries.value)
            *failure = entries.error;
        else if (isTop)
            found->second.top3Leaderboard = std::move(*entries.value);
        else
            found->second.mainLeaderboard = std::move(*entries.value);
        if (--*parts > 0)
            return;
        if (*failure) {
            loading_.erase(found);
            errors_.dispatch(**failure);
        } else
            finishLeaderboard(type);
    };
    request(topCall, std::move(top), REQUEST_SECONDS,
            [take, topCall](const BackendAnswer& answer) { take(answer, topCall, true); });
    request(aroundCall, std::move(around), REQUEST_SECONDS,
            [take, aroundCall](const BackendAnswer& answer) { take(answer, aroundCall, false); });
}

void PlayFabService::finishLeaderboard(LeaderboardType type) {
    PlayFabLeaderboard board = std::move(loading_.at(type));
    loading_.erase(type);
    auto& main = board.mainLeaderboard;
    // `playFabId` is optional, so each entry's id is wrapped to match; without a login no entry is
    // found.
    const auto own =
        std::ranges::find(main, playFabId, [](const auto& entry) { return std::optional(entry.PlayFabId); });
    board.ownScore = 0;
    if (own != main.end()) {
        // The calls around the player put one who has no value at the first place. On a board where nobody has a
        // value yet that is the truth, and the player stands there alone; behind others the player has no place
        // yet and is listed after them.
        const bool isPlaced = own->Position > 0 || board.top3Leaderboard.empty() ||
                              board.top3Leaderboard.front().PlayFabId == own->PlayFabId;
        // At `Position` 4 with a value of 37 the player is placed and `ownScore` is 37. At
        // `Position` 0 with someone else on top, `ownScore` stays 0 and the entry moves to the
        // end.
        if (isPlaced) {
            board.ownScore = own->StatValue;
            if (board.top3Leaderboard.empty() && own->Position == 0)
                board.top3Leaderboard.push_back(*own);
        } else {
            // Copied first, as `erase` invalidates `own`.
            PlayerLeaderboardEntry unplaced = *own;
            unplaced.Position = PlayerLeaderboardEntry::UNPLACED;
            main.erase(own);
            main.push_back(std::move(unplaced));
        }
    }
    board.initialized = true;
    // Stored before the signal, so `getLeaderBoard` already finds it. Listeners get the local
    // copy, which stays valid even if they cause `boards_` to be cleared.
    boards_[type] = board;
    leaderboardUpdated_.dispatch(board);
}

// Sends an event, or holds it until there is a login. The waiting list is bounded, and the oldest
// event goes first when it is full.
void PlayFabService::trackEvent(const TrackEventVO& event) {
    if (!isLoggedIn()) {
        waitingEvents_.push_back(event);
        if (waitingEvents_.size() > MAX_WAITING_EVENTS)
            waitingEvents_.pop_front();
        return;
    }
    // Earlier events are sent ahead of this one to keep their order.
    sendWaitingEvents();
    nlohmann::json body{{"EventName", eventName(event.eventID)}};
    if (event.properties) {
        nlohmann::json properties = toJson(*event.properties);
        // Properties that are too large are left out, and the event still goes without them.
        if (properties.dump().size() <= MAX_EVENT_BODY_BYTES)
            body["Body"] = std::move(properties);
    }
    request("WritePlayerEvent", std::move(body), REQUEST_SECONDS, [name = event.eventID](const BackendAnswer& answer) {
        if (answer.error)
            logInfo("The event {} did not reach the backend", name);
    });
}

void PlayFabService::sendWaitingEvents() {
    // The list must be empty before the loop: `trackEvent` calls this method again, which would
    // otherwise never end. Without a login the events simply queue up again.
    for (auto waiting = std::exchange(waitingEvents_, {}); const TrackEventVO& event : waiting)
        trackEvent(event);
}

// Links the social account to the current player, or logs in as its holder when nobody is logged
// in or the link is refused as already taken. The result comes by signal. A call made while
// another is running is dropped along with its token.
void PlayFabService::loginWithFacebook(std::string accessToken, const std::string& facebookId) {
    init();
    if (std::exchange(isSocialLoginRunning_, true))
        return;
    facebookToken_ = std::move(accessToken);
    const auto finish = [this](bool success, bool changedAccount) {
        // Cleared before the signal, so a listener may start another try.
        isSocialLoginRunning_ = false;
        if (success)
            sendWaitingEvents();
        socialLogin_.dispatch({.success = success, .changedAccount = changedAccount});
    };
    // As whoever holds the social account, or as a new player who then holds it.
    const auto logInAsHolder = [this, facebookId, finish] {
        // Compared after the login to tell whether the account changed. With no earlier login it
        // is empty, which counts as a change.
        const std::optional<std::string> before = playFabId;
        loginWith(true, device_.secondsSinceLaunch() + REQUEST_SECONDS, [this, before, facebookId, finish](bool ok) {
            if (!ok) {
                finish(false, false);
                return;
            }
            tieFacebookAccount(facebookId);
            finish(true, playFabId != before);
        });
    };
    if (!isLoggedIn()) {
        logInAsHolder();
        return;
    }
    request("LinkFacebookAccount", {{"AccessToken", *facebookToken_}}, REQUEST_SECONDS,
            [this, facebookId, finish, logInAsHolder](const BackendAnswer& answer) {
                if (!answer.error) {
                    // Linking keeps the current account, so a renewed session goes on using the
                    // custom id.
                    useFacebookLogin_ = false;
                    tieFacebookAccount(facebookId);
                    finish(true, false);
                } else if (answer.error->errorCode == PlayFabErrors::LINKED_ACCOUNT_ALREADY_CLAIMED ||
                           answer.error->errorCode == PlayFabErrors::ACCOUNT_ALREADY_LINKED)
                    logInAsHolder();
                else
                    finish(false, false);
            });
}

// Records the link and gives the player the name derived from the social id. The local info
// changes at once, without waiting for the backend.
void PlayFabService::tieFacebookAccount(const std::string& facebookId) {
    const std::string name = facebookDisplayName(facebookId);
    if (userAccountInfo)
        userAccountInfo->hasFacebookLink = true;
    // With the name already in place there is nothing to send, and the boards stay valid.
    if (userAccountInfo && userAccountInfo->displayName == name)
        return;
    boards_.clear(); // they show the player's old name
    if (userAccountInfo)
        userAccountInfo->displayName = name;
    else
        userAccountInfo = UserAccountInfo{.displayName = name, .hasFacebookLink = true};
    // Counted as a board write, so that boards loaded from now on wait for the new name.
    request("UpdateUserTitleDisplayName", {{"DisplayName", name}}, REQUEST_SECONDS,
            [written = startBoardWrite()](const BackendAnswer& answer) {
                written();
                if (answer.error)
                    logInfo("The backend kept the player's name: {}", answer.error->error);
            });
}

// Keeps the first word and the initial of the last: "Jane Ann Doe" gives "Jane D.", and "Jane"
// stays as it is. Repeated spaces are ignored, and a name of nothing but spaces gives an empty
// string.
std::string PlayFabService::getShortVersionOfFullName(std::string_view fullName) {
    const auto words = split(fullName, ' ');
    std::vector<std::string_view> kept;
    for (const std::string_view word : words)
        if (!word.empty())
            kept.push_back(word);
    if (kept.empty())
        return {};
    std::string shortName(kept.front());
    if (kept.size() > 1) {
        // The whole first character of the last name, however many bytes it takes.
        const std::string_view last = kept.back();
        std::size_t length = 1;
        // In UTF-8 the bytes after the first have 10 as their top bits. "Ö" is C3 96, so `length`
        // becomes 2 and the character is not cut in half.
        while (length < last.size() && (static_cast<unsigned char>(last[length]) & 0xC0) == 0x80)
            ++length;
        shortName += fmt::format(" {}.", last.substr(0, length));
    }
    return shortName;
}

} // namespace tormalo
