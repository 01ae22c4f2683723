#include "base/backend/EmbeddedBackend.h"

#include "platform/Log.h"
#include "platform/SqlFile.h"

#include <fmt/chrono.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace tormalo {

namespace {

constexpr std::string_view SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS account (id TEXT PRIMARY KEY, created TEXT, display_name TEXT, facebook_linked INTEGER);
    CREATE TABLE IF NOT EXISTS user_data (key TEXT PRIMARY KEY, value TEXT NOT NULL, updated TEXT);
    CREATE TABLE IF NOT EXISTS statistics (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, body TEXT, time TEXT);
    CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT);
)";

/// A failure the way the hosted service would word it.
struct Refusal {
    int errorCode;
    std::string error;
};

std::string newPlayerId() {
    std::random_device source;
    std::uniform_int_distribution<std::uint64_t> digits;
    return fmt::format("{:016X}", digits(source));
}

std::string textOf(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& dataFolder, std::function<std::int64_t()> now)
    : path_((std::filesystem::path(dataFolder) / FILE_NAME).string()), now_(std::move(now)) {}

EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::open() {
    if (file_)
        return;
    file_ = std::make_unique<SqlFile>(path_);
    file_->script(std::string(SCHEMA));
}

void EmbeddedBackend::call(BackendCall call, Handler handler) {
    calls_.emplace_back(std::move(call), std::move(handler));
}

void EmbeddedBackend::advance() {
    // Even an empty queue costs two allocations to swap out, and this runs every frame.
    if (calls_.empty())
        return;
    // Calls made by a handler wait for the next frame.
    for (auto due = std::exchange(calls_, {}); auto& [call, handler] : due)
        handler(answer(call));
}

std::string EmbeddedBackend::timestamp() const {
    const std::chrono::sys_time<std::chrono::seconds> time{std::chrono::seconds(now_() / 1000)};
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", time);
}

std::optional<nlohmann::json> EmbeddedBackend::account() {
    const auto rows = file_->run("SELECT id, created, display_name, facebook_linked FROM account LIMIT 1");
    if (rows.empty())
        return std::nullopt;
    nlohmann::json info{
        {"PlayFabId", *rows[0][0]}, {"Created", rows[0][1].value_or("")}, {"TitleInfo", nlohmann::json::object()}};
    if (rows[0][2])
        info["TitleInfo"]["DisplayName"] = *rows[0][2];
    return info;
}

nlohmann::json EmbeddedBackend::login(const BackendCall& call, bool mayCreate) {
    if (const auto info = account())
        return {{"SessionTicket", "embedded-" + (*info)["PlayFabId"].get<std::string>()},
                {"PlayFabId", (*info)["PlayFabId"]},
                {"NewlyCreated", false},
                {"LastLoginTime", timestamp()}};
    if (!mayCreate || !call.body.value("CreateAccount", false))
        throw Refusal{PlayFabErrors::ACCOUNT_NOT_FOUND, "AccountNotFound"};
    const std::string id = newPlayerId();
    file_->run("INSERT INTO account (id, created, facebook_linked) VALUES (?, ?, 0)", {id, timestamp()});
    return {
        {"SessionTicket", "embedded-" + id}, {"PlayFabId", id}, {"NewlyCreated", true}, {"LastLoginTime", timestamp()}};
}

nlohmann::json EmbeddedBackend::board(const std::string& statistic, bool isAroundPlayer) {
    nlohmann::json entries = nlohmann::json::array();
    const auto info = account();
    const auto rows = file_->run("SELECT value FROM statistics WHERE name = ?", {statistic});
    if (info && (!rows.empty() || isAroundPlayer)) {
        nlohmann::json entry{{"PlayFabId", (*info)["PlayFabId"]},
                             {"Position", 0},
                             {"StatValue", rows.empty() ? 0 : std::stoi(*rows[0][0])}};
        if ((*info)["TitleInfo"].contains("DisplayName"))
            entry["DisplayName"] = (*info)["TitleInfo"]["DisplayName"];
        entries.push_back(std::move(entry));
    }
    return {{"Leaderboard", entries}, {"Version", 0}};
}

BackendAnswer EmbeddedBackend::answer(const BackendCall& call) {
    try {
        open();
        const nlohmann::json& body = call.body;
        const std::string& name = call.name;
        if (name == "LoginWithCustomID" || name == "LoginWithAndroidDeviceID")
            return {.data = login(call, true)};
        if (name == "LoginWithFacebook")
            return {.data = login(call, true)};
        if (!call.sessionTicket || !account() ||
            *call.sessionTicket != "embedded-" + (*account())["PlayFabId"].get<std::string>())
            throw Refusal{PlayFabErrors::NOT_AUTHENTICATED, "NotAuthenticated"};
        if (name == "GetAccountInfo") {
            nlohmann::json info = *account();
            const auto linked = file_->run("SELECT facebook_linked FROM account");
            if (linked[0][0] == "1")
                info["FacebookInfo"] = nlohmann::json::object();
            return {.data = nlohmann::json{{"AccountInfo", info}}};
        }
        if (name == "LinkFacebookAccount") {
            file_->run("UPDATE account SET facebook_linked = 1");
            return {.data = nlohmann::json::object()};
        }
        if (name == "UnlinkFacebookAccount") {
            file_->run("UPDATE account SET facebook_linked = 0");
            return {.data = nlohmann::json::object()};
        }
        if (name == "UpdateUserTitleDisplayName") {
            const std::string displayName = textOf(body, "DisplayName");
            if (displayName.size() < 3 || displayName.size() > 25)
                throw Refusal{PlayFabErrors::INVALID_PARAMS, "InvalidParams"};
            file_->run("UPDATE account SET display_name = ?", {displayName});
            return {.data = nlohmann::json{{"DisplayName", displayName}}};
        }
        if (name == "GetUserData") {
            nlohmann::json data = nlohmann::json::object();
            for (const auto& row : file_->run("SELECT key, value, updated FROM user_data ORDER BY key"))
                data[*row[0]] = {{"Value", *row[1]}, {"LastUpdated", row[2].value_or("")}, {"Permission", "Private"}};
            const auto version = file_->run("SELECT value FROM meta WHERE key = 'data_version'");
            return {.data = nlohmann::json{{"Data", data},
                                           {"DataVersion", version.empty() ? 0 : std::stoi(*version[0][0])}}};
        }
        if (name == "UpdateUserData") {
            const nlohmann::json data = body.value("Data", nlohmann::json::object());
            for (const auto& [key, value] : data.items()) {
                if (value.is_null())
                    file_->run("DELETE FROM user_data WHERE key = ?", {key});
                else if (value.is_string())
                    file_->run("INSERT OR REPLACE INTO user_data (key, value, updated) VALUES (?, ?, ?)",
                               {key, value.get<std::string>(), timestamp()});
            }
            file_->run("INSERT INTO meta (key, value) VALUES ('data_version', '1') ON CONFLICT (key) DO UPDATE SET "
                       "value = value + 1");
            const auto version = file_->run("SELECT value FROM meta WHERE key = 'data_version'");
            return {.data = nlohmann::json{{"DataVersion", std::stoi(*version[0][0])}}};
        }
        if (name == "UpdatePlayerStatistics") {
            for (const auto& statistic : body.value("Statistics", nlohmann::json::array()))
                if (statistic.is_object() && statistic.value("Value", nlohmann::json()).is_number_integer())
                    file_->run("INSERT OR REPLACE INTO statistics (name, value) VALUES (?, ?)",
                               {textOf(statistic, "StatisticName"), std::to_string(statistic["Value"].get<int>())});
            return {.data = nlohmann::json::object()};
        }
        if (name == "GetPlayerStatistics") {
            nlohmann::json statistics = nlohmann::json::array();
            for (const auto& row : file_->run("SELECT name, value FROM statistics ORDER BY name"))
                statistics.push_back({{"StatisticName", *row[0]}, {"Value", std::stoi(*row[1])}, {"Version", 0}});
            return {.data = nlohmann::json{{"Statistics", statistics}}};
        }
        if (name == "GetLeaderboard" || name == "GetLeaderboardAroundPlayer" || name == "GetFriendLeaderboard" ||
            name == "GetFriendLeaderboardAroundPlayer")
            return {.data = board(textOf(body, "StatisticName"), name.ends_with("AroundPlayer"))};
        if (name == "WritePlayerEvent") {
            file_->run("INSERT INTO events (name, body, time) VALUES (?, ?, ?)",
                       {textOf(body, "EventName"), body.value("Body", nlohmann::json::object()).dump(), timestamp()});
            file_->run(fmt::format("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - {}", MAX_EVENTS));
            const auto id = file_->run("SELECT MAX(id) FROM events");
            return {.data = nlohmann::json{{"EventId", *id[0][0]}}};
        }
        throw Refusal{PlayFabErrors::INVALID_PARAMS, "InvalidParams"};
    } catch (const Refusal& refusal) {
        return {.error = PlayFabError{.httpCode = 400, .errorCode = refusal.errorCode, .error = refusal.error}};
    } catch (const std::exception& fault) {
        if (!std::exchange(hasFailed_, true))
            logWarning("The embedded backend cannot answer {}: {}", call.name, fault.what());
        file_.reset();
        // Trying again at once would meet the same fault.
        return {.error = PlayFabError{.httpCode = 507, .error = "EmbeddedFileUnusable", .errorMessage = fault.what()}};
    }
}

} // namespace tormalo
