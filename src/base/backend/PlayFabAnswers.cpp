/*
 * Turns the `data` of successful client API answers into the game's own structures. Each reader
 * wraps the JSON in an `AnswerReader` and takes its fields from there: optional fields that are
 * absent get a default, and a bad field ends the reading with a fault. No state is kept between
 * calls, and `readData` in the service catches the fault.
 */
#include "base/backend/PlayFabAnswers.h"

namespace tormalo {

namespace {

AnswerReader dataOf(const nlohmann::json& data) {
    return AnswerReader(data, "data");
}

} // namespace

LoginAnswer readLoginAnswer(const nlohmann::json& data) {
    const AnswerReader answer = dataOf(data);
    return {.sessionTicket = answer.text("SessionTicket"),
            .playFabId = answer.text("PlayFabId"),
            .isNewlyCreated = answer.optionalBoolean("NewlyCreated").value_or(false)};
}

UserAccountInfo readAccountInfoAnswer(const nlohmann::json& data) {
    const AnswerReader info = dataOf(data).field("AccountInfo");
    UserAccountInfo account;
    if (const auto title = info.optionalField("TitleInfo"))
        account.displayName = title->optionalText("DisplayName");
    // Presence alone counts as a link, so `expectObject` makes a value of another kind a fault.
    if (const auto facebook = info.optionalField("FacebookInfo")) {
        facebook->expectObject();
        account.hasFacebookLink = true;
    }
    return account;
}

BackendDataVO readUserDataAnswer(const nlohmann::json& data) {
    const AnswerReader answer = dataOf(data);
    UserDataRecords records;
    // A missing "Data" leaves the map empty, as for a player without records.
    if (const auto list = answer.optionalField("Data"))
        for (const auto& [key, record] : list->members())
            records.emplace(key, UserDataRecord{record.text("Value")});
    return {.version = answer.optionalInteger("DataVersion").value_or(0), .data = std::move(records)};
}

int readDataVersionAnswer(const nlohmann::json& data) {
    return dataOf(data).optionalInteger("DataVersion").value_or(0);
}

std::vector<PlayerLeaderboardEntry> readLeaderboardAnswer(const nlohmann::json& data) {
    std::vector<PlayerLeaderboardEntry> entries;
    // An answer without the list is an empty board, not a fault.
    const auto list = dataOf(data).optionalField("Leaderboard");
    if (!list)
        return entries;
    for (const AnswerReader& item : list->items())
        entries.push_back({.PlayFabId = item.text("PlayFabId"),
                           .DisplayName = item.optionalText("DisplayName"),
                           .Position = item.optionalInteger("Position").value_or(0),
                           .StatValue = item.optionalInteger("StatValue").value_or(0)});
    return entries;
}

} // namespace tormalo
