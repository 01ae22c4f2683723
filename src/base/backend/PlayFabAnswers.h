#pragma once
/// The hosted backend's answers, as the game reads them. Each reader takes a call's `data` and throws `AnswerFault`
/// at the first field that is not as the client API gives it.

#include "base/backend/AnswerReader.h"
#include "base/backend/PlayFabSignals.h"

namespace tormalo {

struct LoginAnswer {
    std::string sessionTicket;
    std::string playFabId;
    bool isNewlyCreated = false;
};

struct UserAccountInfo {
    std::optional<std::string> displayName;
    bool hasFacebookLink = false;
};

/// LoginWithCustomID, LoginWithAndroidDeviceID, LoginWithFacebook.
LoginAnswer readLoginAnswer(const nlohmann::json& data);
/// GetAccountInfo.
UserAccountInfo readAccountInfoAnswer(const nlohmann::json& data);
/// GetUserData: every record, and the data version.
BackendDataVO readUserDataAnswer(const nlohmann::json& data);
/// UpdateUserData: the new data version, 0 when none is given.
int readDataVersionAnswer(const nlohmann::json& data);
/// GetLeaderboard and the three other boards.
std::vector<PlayerLeaderboardEntry> readLeaderboardAnswer(const nlohmann::json& data);

} // namespace tormalo
