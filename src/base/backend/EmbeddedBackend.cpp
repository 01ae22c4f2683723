/*
 * Answers backend calls from a local SQLite file. `call` only queues, and `advance` later passes
 * each queued call to `answer`, which opens the file if need be, picks the branch by the call's
 * name and turns failures into error answers. Opening first inspects the whole file; if anything
 * is amiss, the file is renamed and its readable contents are written to a new one. Values are
 * checked again when a call reads them, and an unexpected fault closes the file, so the next call
 * inspects it afresh.
 */
#include "base/backend/EmbeddedBackend.h"

#include "platform/Log.h"
#include "platform/SqlFile.h"

#include <fmt/chrono.h>

#include <array>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <random>
#include <set>

namespace tormalo {

namespace {

// Run at every open, so it must leave existing tables as they are. A column added here would not
// reach a file made earlier, and once `inspect` selects that column, such a file would count as
// damaged.
constexpr std::string_view SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS account (id TEXT PRIMARY KEY, created TEXT, display_name TEXT, facebook_linked INTEGER);
    CREATE TABLE IF NOT EXISTS user_data (key TEXT PRIMARY KEY, value TEXT NOT NULL, updated TEXT);
    CREATE TABLE IF NOT EXISTS statistics (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, body TEXT, time TEXT);
    CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT);
)";

/// A failure the way the hosted service would word it.
struct Refusal {
    // Not derived from `std::exception`, so `answer` catches it apart from faults of the file and
    // leaves the file open.
    int errorCode;
    std::string error;
};

/// What is wrong with the file, in words that quote none of its contents.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Draws 64 random bits and pads them to 16 hexadecimal digits, so 255 would become
// 00000000000000FF.
std::string newPlayerId() {
    std::random_device source;
    std::uniform_int_distribution<std::uint64_t> digits;
    return fmt::format("{:016X}", digits(source));
}

// An absent key, a null and a value of another kind all give the empty text, so callers can't tell
// them apart.
std::string textOf(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// SQLite keeps any value in any column, so every value read is checked for what the game wrote there.
const std::string& textAt(const SqlRow& row, std::size_t column, std::string_view what) {
    // A column the row doesn't have counts as NULL.
    if (column >= row.size() || !row[column])
        throw Damage(fmt::format("{} is empty", what));
    return *row[column];
}

// For columns that may be NULL, where that is no damage.
std::optional<std::string> optionalTextAt(const SqlRow& row, std::size_t column) {
    return column < row.size() ? row[column] : std::nullopt;
}

std::int64_t numberAt(const SqlRow& row, std::size_t column, std::string_view what, std::int64_t lowest,
                      std::int64_t highest) {
    const std::string& text = textAt(row, column, what);
    std::int64_t number = 0;
    // `from_chars` takes neither leading spaces nor a plus sign, and it stops at the first
    // character that doesn't fit. For "12a" it reads 12 without an error, so the test of `end`
    // below is what refuses the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        throw Damage(fmt::format("{} is not a whole number in its range", what));
    return number;
}

int statisticAt(const SqlRow& row, std::size_t column) {
    // The limits passed are those of `int`, so the cast loses nothing.
    return static_cast<int>(
        numberAt(row, column, "a statistic's value", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int versionAt(const SqlRow& row, std::size_t column) {
    return static_cast<int>(numberAt(row, column, "the data version", 0, std::numeric_limits<int>::max()));
}

/// What a file holds that reads as the game wrote it, and what did not.
struct Contents {
    struct Account {
        std::string id;
        std::optional<std::string> created;
        std::optional<std::string> displayName;
        bool isFacebookLinked = false;
    };
    struct Record {
        std::string key;
        std::string value;
        std::optional<std::string> updated;
    };
    struct Event {
        std::string name;
        std::string body;
        std::optional<std::string> time;
    };

    // Stays empty when no account row could be read; the next login that may create an account
    // then makes a new one.
    std::optional<Account> account;
    std::vector<Record> records;
    std::vector<std::pair<std::string, int>> statistics;
    std::optional<int> dataVersion;
    std::vector<Event> events;
    // A single entry is enough for `open` to set the file aside.
    std::vector<std::string> faults;
};

/// Reads the file row by row. A row or a table that does not read as written is left out and named among the faults.
Contents inspect(SqlFile& file) {
    // Must run before the schema does: a new file has no tables and so no faults, and a table that
    // is missing can still be told from one that is there but unreadable.
    Contents contents;
    std::set<std::string> tables;
    try {
        // A sound file gives the single row "ok"; the argument 1 ends the check at the first
        // problem. The fault is noted and reading goes on, since many rows may still be whole.
        if (const auto check = file.run("PRAGMA quick_check(1)"); check.empty() || check[0][0] != "ok")
            contents.faults.emplace_back("its pages are damaged");
        for (const SqlRow& row : file.run("SELECT name FROM sqlite_master WHERE type = 'table'"))
            tables.insert(row[0].value_or(""));
    } catch (const SqlFile::Error&) {
        contents.faults.emplace_back("it is not a database");
        // Without the list of tables nothing can be read, so the new file will begin empty.
        return contents;
    }
    // A table that is not there yet is made empty; one that is there must read as the game writes it.
    const auto each = [&](std::string_view table, const std::string& query, const auto& take) {
        // A missing table is no fault, because the schema creates it afterwards.
        if (!tables.contains(std::string(table)))
            return;
        std::vector<SqlRow> rows;
        try {
            rows = file.run(query);
        } catch (const SqlFile::Error&) {
            // The message names the columns that are missing or the pages that are broken; the fault is the same.
            contents.faults.push_back(fmt::format("its table {} can't be read", table));
            // Only this table is given up; the others are still read.
            return;
        }
        for (const SqlRow& row : rows) {
            // Caught for each row, so one bad value costs its own row and no other.
            try {
                take(row);
            } catch (const Damage& damage) {
                contents.faults.push_back(fmt::format("in its table {}, {}", table, damage.what()));
            }
        }
    };
    each("account", "SELECT id, created, display_name, facebook_linked FROM account", [&](const SqlRow& row) {
        // The row is built in full before it is stored, so a bad column leaves no half-read
        // account behind.
        Contents::Account account{.id = textAt(row, 0, "the player's id"),
                                  .created = optionalTextAt(row, 1),
                                  .displayName = optionalTextAt(row, 2),
                                  .isFacebookLinked = numberAt(row, 3, "the social link", 0, 1) == 1};
        if (account.id.empty())
            throw Damage("the player's id is empty");
        // The first account read is kept, and a second one makes the file count as damaged. This
        // upholds the rule of one account, on which the updates without a WHERE rely.
        if (contents.account)
            throw Damage("there is a second player");
        contents.account = std::move(account);
    });
    each("user_data", "SELECT key, value, updated FROM user_data", [&](const SqlRow& row) {
        contents.records.push_back(
            {textAt(row, 0, "a record's name"), textAt(row, 1, "a record's value"), optionalTextAt(row, 2)});
    });
    each("statistics", "SELECT name, value FROM statistics", [&](const SqlRow& row) {
        contents.statistics.emplace_back(textAt(row, 0, "a statistic's name"), statisticAt(row, 1));
    });
    each("meta", "SELECT key, value FROM meta", [&](const SqlRow& row) {
        // Other settings are passed over without a fault, and `write` doesn't carry them into a
        // new file.
        if (textAt(row, 0, "a setting's name") == "data_version")
            contents.dataVersion = versionAt(row, 1);
    });
    // The order matters when the file is rewritten: `write` leaves out the ids, so the events are
    // numbered anew in the order read here.
    each("events", "SELECT id, name, body, time FROM events ORDER BY id", [&](const SqlRow& row) {
        // The number itself isn't kept; it is read only so that a bad one is reported. SQLite's
        // own numbering starts at 1.
        numberAt(row, 0, "an event's number", 1, std::numeric_limits<std::int64_t>::max());
        contents.events.push_back(
            {textAt(row, 1, "an event's name"), textAt(row, 2, "an event's body"), optionalTextAt(row, 3)});
    });
    return contents;
}

// Expects a file with the schema and no rows: the plain inserts of the account and the data
// version would fail on an existing key.
void write(SqlFile& file, const Contents& contents) {
    if (const auto& account = contents.account)
        file.run("INSERT INTO account (id, created, display_name, facebook_linked) VALUES (?, ?, ?, ?)",
                 {account->id, account->created, account->displayName, account->isFacebookLinked ? "1" : "0"});
    // A damaged file may hold the same key twice; with REPLACE the row read last wins instead of
    // ending the rescue with an error.
    for (const auto& record : contents.records)
        file.run("INSERT OR REPLACE INTO user_data (key, value, updated) VALUES (?, ?, ?)",
                 {record.key, record.value, record.updated});
    for (const auto& [name, value] : contents.statistics)
        file.run("INSERT OR REPLACE INTO statistics (name, value) VALUES (?, ?)", {name, std::to_string(value)});
    if (contents.dataVersion)
        file.run("INSERT INTO meta (key, value) VALUES ('data_version', ?)", {std::to_string(*contents.dataVersion)});
    for (const auto& event : contents.events)
        file.run("INSERT INTO events (name, body, time) VALUES (?, ?, ?)", {event.name, event.body, event.time});
}

/// Gives the file and its journals the first ending that no earlier damage has taken, and returns it.
std::string renameAside(const std::string& path) {
    // The journals go along with the database, because SQLite could otherwise apply an old journal
    // to the new file of the same name.
    const std::array<std::string, 3> files{path + "-journal", path + "-wal", path};
    for (int number = 1;; ++number) {
        std::string ending = fmt::format(".damaged-{}", number);
        // An ending must be free for all three names, so that files set aside together share a
        // number. If only the "-wal" file has a ".damaged-1", all of them move on to ".damaged-2".
        if (std::ranges::any_of(files, [&](const std::string& file) { return std::filesystem::exists(file + ending); }))
            continue;
        for (const std::string& file : files)
            if (std::filesystem::exists(file))
                std::filesystem::rename(file, file + ending);
        return ending;
    }
}

} // namespace

// Touches no file; the database is opened by the first call that is answered.
EmbeddedBackend::EmbeddedBackend(const std::string& dataFolder, std::function<std::int64_t()> now)
    : path_((std::filesystem::path(dataFolder) / FILE_NAME).string()), now_(std::move(now)) {}

// Defined here because the header only declares `SqlFile`, and the `unique_ptr` needs the complete
// type to delete it.
EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::open() {
    // Already open and inspected; a fault in `answer` resets `file_` and so brings the inspection
    // back.
    if (file_)
        return;
    auto file = std::make_unique<SqlFile>(path_);
    Contents contents = inspect(*file);
    if (!contents.faults.empty()) {
        // Nothing damaged is destroyed: the file is kept aside, and a new one begins with what could be read.
        file.reset();
        // The connection had to be closed before this, as SQLite may still use the journals and
        // some systems refuse to rename an open file.
        const std::string ending = renameAside(path_);
        // Names the first fault and counts the rest: three faults give the first "and 2 more".
        logWarning("The embedded backend's {} is damaged ({}{}); it is kept as {}{} and begun again with what could "
                   "be read",
                   FILE_NAME, contents.faults.front(),
                   contents.faults.size() > 1 ? fmt::format(" and {} more", contents.faults.size() - 1) : "", FILE_NAME,
                   ending);
        file = std::make_unique<SqlFile>(path_);
        file->script(std::string(SCHEMA));
        write(*file, contents);
    } else
        file->script(std::string(SCHEMA));
    // Set only after everything above has succeeded, so an exception on the way leaves `file_`
    // empty and the next call starts over.
    file_ = std::move(file);
}

// Never answers on the spot, which keeps the transport's promise that the handler isn't called
// before `call` returns.
void EmbeddedBackend::call(BackendCall call, Handler handler) {
    calls_.emplace_back(std::move(call), std::move(handler));
}

// Answers in the order of the calls, so each call sees what the earlier ones wrote. The queue is
// emptied before the first handler runs, so a handler may add calls without disturbing the loop.
void EmbeddedBackend::advance() {
    // Even an empty queue costs two allocations to swap out, and this runs every frame.
    if (calls_.empty())
        return;
    // Calls made by a handler wait for the next frame.
    for (auto due = std::exchange(calls_, {}); auto& [call, handler] : due)
        handler(answer(call));
}

std::string EmbeddedBackend::timestamp() const {
    // Whole seconds, the rest cut off: 61500 ms gives 61 s, written as 1970-01-01T00:01:01Z.
    const std::chrono::sys_time<std::chrono::seconds> time{std::chrono::seconds(now_() / 1000)};
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", time);
}

// Needs an open file. It reads the row anew at each use, so a changed display name shows at once.
std::optional<nlohmann::json> EmbeddedBackend::account() {
    const auto rows = file_->run("SELECT id, created, display_name, facebook_linked FROM account LIMIT 1");
    if (rows.empty())
        return std::nullopt;
    nlohmann::json info{{"PlayFabId", textAt(rows[0], 0, "the player's id")},
                        {"Created", optionalTextAt(rows[0], 1).value_or("")},
                        {"TitleInfo", nlohmann::json::object()}};
    // A player without a name gets no "DisplayName" key at all, and `board` tests for the key.
    if (rows[0][2])
        info["TitleInfo"]["DisplayName"] = *rows[0][2];
    return info;
}

nlohmann::json EmbeddedBackend::login(const BackendCall& call, bool mayCreate) {
    // An existing account answers any login, whatever the call says about creating one. The ticket
    // is made from the player's id alone, so `answer` can check it without storing it, and it
    // stays valid after a restart.
    if (const auto info = account())
        return {{"SessionTicket", "embedded-" + (*info)["PlayFabId"].get<std::string>()},
                {"PlayFabId", (*info)["PlayFabId"]},
                {"NewlyCreated", false},
                {"LastLoginTime", timestamp()}};
    // Both must agree: the caller's permission and the flag in the body, which counts as false
    // when absent.
    if (!mayCreate || !call.body.value("CreateAccount", false))
        throw Refusal{PlayFabErrors::ACCOUNT_NOT_FOUND, "AccountNotFound"};
    const std::string id = newPlayerId();
    // The link is written as 0 because a NULL there would read as damage; the display name may
    // stay NULL.
    file_->run("INSERT INTO account (id, created, facebook_linked) VALUES (?, ?, 0)", {id, timestamp()});
    return {
        {"SessionTicket", "embedded-" + id}, {"PlayFabId", id}, {"NewlyCreated", true}, {"LastLoginTime", timestamp()}};
}

// Gives at most one entry, always at position 0. For a statistic never stored, a plain board is
// empty, while one around the player shows the value 0.
nlohmann::json EmbeddedBackend::board(const std::string& statistic, bool isAroundPlayer) {
    nlohmann::json entries = nlohmann::json::array();
    const auto info = account();
    const auto rows = file_->run("SELECT value FROM statistics WHERE name = ?", {statistic});
    if (info && (!rows.empty() || isAroundPlayer)) {
        nlohmann::json entry{{"PlayFabId", (*info)["PlayFabId"]},
                             {"Position", 0},
                             {"StatValue", rows.empty() ? 0 : statisticAt(rows[0], 0)}};
        if ((*info)["TitleInfo"].contains("DisplayName"))
            entry["DisplayName"] = (*info)["TitleInfo"]["DisplayName"];
        entries.push_back(std::move(entry));
    }
    return {{"Leaderboard", entries}, {"Version", 0}};
}

// Faults don't leave this method as exceptions: a refusal becomes error 400 and any other standard
// exception 507. Logins are handled before the ticket is checked, since they are what hands the
// ticket out.
BackendAnswer EmbeddedBackend::answer(const BackendCall& call) {
    try {
        open();
        const nlohmann::json& body = call.body;
        const std::string& name = call.name;
        if (name == "LoginWithCustomID" || name == "LoginWithAndroidDeviceID")
            return {.data = login(call, true)};
        if (name == "LoginWithFacebook")
            return {.data = login(call, true)};
        // The account is tested before it is dereferenced. If it was lost with a damaged file,
        // earlier tickets are refused here until the next login.
        if (!call.sessionTicket || !account() ||
            *call.sessionTicket != "embedded-" + (*account())["PlayFabId"].get<std::string>())
            throw Refusal{PlayFabErrors::NOT_AUTHENTICATED, "NotAuthenticated"};
        if (name == "GetAccountInfo") {
            nlohmann::json info = *account();
            // The ticket check has just found an account, so there is a row to read.
            const auto linked = file_->run("SELECT facebook_linked FROM account");
            // The empty object is the whole message: its presence says that the account is linked.
            if (numberAt(linked.at(0), 0, "the social link", 0, 1) == 1)
                info["FacebookInfo"] = nlohmann::json::object();
            return {.data = nlohmann::json{{"AccountInfo", info}}};
        }
        if (name == "LinkFacebookAccount") {
            // No WHERE is needed, as the table holds one row; linking twice changes nothing.
            file_->run("UPDATE account SET facebook_linked = 1");
            return {.data = nlohmann::json::object()};
        }
        if (name == "UnlinkFacebookAccount") {
            file_->run("UPDATE account SET facebook_linked = 0");
            return {.data = nlohmann::json::object()};
        }
        if (name == "UpdateUserTitleDisplayName") {
            const std::string displayName = textOf(body, "DisplayName");
            // A missing name, or one that isn't text, arrives here as the empty text and is
            // refused as too short.
            if (displayName.size() < 3 || displayName.size() > 25)
                throw Refusal{PlayFabErrors::INVALID_PARAMS, "InvalidParams"};
            file_->run("UPDATE account SET display_name = ?", {displayName});
            return {.data = nlohmann::json{{"DisplayName", displayName}}};
        }
        if (name == "GetUserData") {
            nlohmann::json data = nlohmann::json::object();
            // One bad row fails the whole call; the file is then closed, and the next call's
            // inspection leaves that row out.
            for (const auto& row : file_->run("SELECT key, value, updated FROM user_data ORDER BY key"))
                data[textAt(row, 0, "a record's name")] = {{"Value", textAt(row, 1, "a record's value")},
                                                           {"LastUpdated", optionalTextAt(row, 2).value_or("")},
                                                           {"Permission", "Private"}};
            // There is no such row until the first "UpdateUserData", so a new file reports version
            // 0.
            const auto version = file_->run("SELECT value FROM meta WHERE key = 'data_version'");
            return {.data = nlohmann::json{{"Data", data},
                                           {"DataVersion", version.empty() ? 0 : versionAt(version[0], 0)}}};
        }
        if (name == "UpdateUserData") {
            // Without "Data" no record changes, but the version below still goes up.
            const nlohmann::json data = body.value("Data", nlohmann::json::object());
            for (const auto& [key, value] : data.items()) {
                // A null deletes the record, a text replaces it, and other kinds are ignored. Keys
                // that aren't named stay as they are.
                if (value.is_null())
                    file_->run("DELETE FROM user_data WHERE key = ?", {key});
                else if (value.is_string())
                    file_->run("INSERT OR REPLACE INTO user_data (key, value, updated) VALUES (?, ?, ?)",
                               {key, value.get<std::string>(), timestamp()});
            }
            // The first update inserts 1. Later ones hit the existing key, where `value` means the
            // stored one, so "1" becomes "2"; SQLite does the sum on the text as a number.
            file_->run("INSERT INTO meta (key, value) VALUES ('data_version', '1') ON CONFLICT (key) DO UPDATE SET "
                       "value = value + 1");
            // Read back, because the new version is computed inside the database.
            const auto version = file_->run("SELECT value FROM meta WHERE key = 'data_version'");
            return {.data = nlohmann::json{{"DataVersion", versionAt(version.at(0), 0)}}};
        }
        if (name == "UpdatePlayerStatistics") {
            // Entries without a whole number, such as 2.5, are skipped without an error. The new
            // value replaces the old one even when it is lower.
            for (const auto& statistic : body.value("Statistics", nlohmann::json::array()))
                if (statistic.is_object() && statistic.value("Value", nlohmann::json()).is_number_integer())
                    file_->run("INSERT OR REPLACE INTO statistics (name, value) VALUES (?, ?)",
                               {textOf(statistic, "StatisticName"), std::to_string(statistic["Value"].get<int>())});
            return {.data = nlohmann::json::object()};
        }
        if (name == "GetPlayerStatistics") {
            nlohmann::json statistics = nlohmann::json::array();
            for (const auto& row : file_->run("SELECT name, value FROM statistics ORDER BY name"))
                statistics.push_back({{"StatisticName", textAt(row, 0, "a statistic's name")},
                                      {"Value", statisticAt(row, 1)},
                                      {"Version", 0}});
            return {.data = nlohmann::json{{"Statistics", statistics}}};
        }
        // The four names share one board, since the player is the only entry there can be; just
        // the ending decides whether a player without a value is listed.
        if (name == "GetLeaderboard" || name == "GetLeaderboardAroundPlayer" || name == "GetFriendLeaderboard" ||
            name == "GetFriendLeaderboardAroundPlayer")
            return {.data = board(textOf(body, "StatisticName"), name.ends_with("AroundPlayer"))};
        if (name == "WritePlayerEvent") {
            // The body is stored as JSON text, "{}" when the call has none, because the column
            // must not read as empty.
            file_->run("INSERT INTO events (name, body, time) VALUES (?, ?, ?)",
                       {textOf(body, "EventName"), body.value("Body", nlohmann::json::object()).dump(), timestamp()});
            // Counts back from the newest id: at 1005 the ids up to 5 go, and 6 to 1005 stay.
            // Until the id passes 1000 the limit is 0 or less and nothing is deleted.
            file_->run(fmt::format("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - {}", MAX_EVENTS));
            // The pruning never reaches the newest row, so this is the id of the event just
            // written.
            const auto id = file_->run("SELECT MAX(id) FROM events");
            return {.data = nlohmann::json{{"EventId", textAt(id.at(0), 0, "an event's number")}}};
        }
        // Reached only by names that no branch above knows, since each branch returns.
        throw Refusal{PlayFabErrors::INVALID_PARAMS, "InvalidParams"};
    } catch (const Refusal& refusal) {
        return {.error = PlayFabError{.httpCode = 400, .errorCode = refusal.errorCode, .error = refusal.error}};
    } catch (const std::exception& fault) {
        // The flag is never cleared, so only the first fault is logged, however many calls fail
        // after it.
        if (!std::exchange(hasFailed_, true))
            logWarning("The embedded backend cannot answer {}: {}", call.name, fault.what());
        // Dropping the connection makes the next call open and inspect the file again, which is
        // how damage found in the middle of a run gets repaired.
        file_.reset();
        // Trying again at once would meet the same fault.
        return {.error = PlayFabError{.httpCode = 507, .error = "EmbeddedFileUnusable", .errorMessage = fault.what()}};
    }
}

} // namespace tormalo
