#pragma once
/// The social network's answers, as the game reads them. Each reader takes an answer's body and throws
/// `AnswerFault` at the first field that is not as the Graph API gives it.

#include "base/backend/AnswerReader.h"
#include "base/facebook/FacebookModel.h"

namespace tormalo {

/// The first step of a device login: the code to poll with, and what the player is shown.
struct DeviceLoginAnswer {
    std::string code;
    std::string userCode;
    std::string verificationUri;
    double intervalSeconds = 5;
    double expiresInSeconds = 420;
};

struct TokenAnswer {
    std::string accessToken;
    std::optional<double> expiresInSeconds;
};

/// An error's codes; 0 for those that it does not give.
struct GraphError {
    int code = 0;
    int subcode = 0;
};

struct FriendsPage {
    std::vector<FacebookProfileVO> friends;
    std::optional<std::string> next;
};

/// POST device/login.
DeviceLoginAnswer readDeviceLoginAnswer(std::string_view body);
/// A successful POST device/login_status.
TokenAnswer readTokenAnswer(std::string_view body);
/// Any answer with an error status.
GraphError readGraphError(std::string_view body);
/// GET me.
FacebookProfileVO readProfileAnswer(std::string_view body);
/// GET me/friends, one page.
FriendsPage readFriendsAnswer(std::string_view body);

} // namespace tormalo
