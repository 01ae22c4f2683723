#pragma once
/// What the backend service tells the game, and the records it deals in.

#include "framework/context/Signal.h"
#include "framework/util/Strings.h"

#include <optional>
#include <string>
#include <vector>

namespace tormalo {

/// A failed request, as the backend or the way to it reports it. `errorCode` is 0 when no backend answered.
struct PlayFabError {
    int httpCode = 0;
    int errorCode = 0;
    std::string error;
    std::string errorMessage;
};

/// The known error codes of the client API.
namespace PlayFabErrors {
inline constexpr int INVALID_PARAMS = 1000;
inline constexpr int ACCOUNT_NOT_FOUND = 1001;
inline constexpr int ACCOUNT_ALREADY_LINKED = 1011;
inline constexpr int LINKED_ACCOUNT_ALREADY_CLAIMED = 1012;
inline constexpr int NOT_AUTHENTICATED = 1074;
inline constexpr int INVALID_SESSION_TICKET = 1100;
inline constexpr int SERVICE_UNAVAILABLE = 1123;
/// Ours: the game itself refused to send the request.
inline constexpr int NOT_SENT = -1;
} // namespace PlayFabErrors

/// One user-data record; the game reads only its text.
struct UserDataRecord {
    std::string Value;
};
using UserDataRecords = StringMap<UserDataRecord>;

struct BackendDataVO {
    int version = 0;
    /// When present, every record that the player has: a missing name means that progress is empty. None answers
    /// an upload, so that a late answer never takes the models back to what was sent.
    std::optional<UserDataRecords> data;
};
struct BackendDataUpdatedSignal : Signal<BackendDataVO> {};

struct BackendErrorSignal : Signal<PlayFabError> {};

/// The three boards and the statistics they rank.
enum class LeaderboardType { TYPE_GLOBAL, TYPE_SOCIAL, TYPE_FRIENDS };

namespace GameBackendStatisticsConstants {
inline constexpr std::string_view STARS = "stars";
inline constexpr std::string_view STARS_GLOBAL = "starsglobal";
} // namespace GameBackendStatisticsConstants

struct PlayerLeaderboardEntry {
    /// The position of a player who has no value on the board yet.
    static constexpr int UNPLACED = -1;

    std::string PlayFabId;
    std::optional<std::string> DisplayName;
    int Position = 0; ///< 0 for the first place.
    int StatValue = 0;
};

/// The social network's side of an entry, for players whom the game knows there.
struct PlayFabLeaderboardEntryDetails {
    std::string facebookId;
    std::string fullName;
};

/// One board as it was loaded: the first three places, and the places around the player's own.
struct PlayFabLeaderboard {
    LeaderboardType type = LeaderboardType::TYPE_GLOBAL;
    std::vector<PlayerLeaderboardEntry> top3Leaderboard;
    std::vector<PlayerLeaderboardEntry> mainLeaderboard;
    /// The player's value of the board's statistic when it was loaded: 0 for a player who has none, and -1 until the
    /// board has been loaded.
    int ownScore = -1;
    bool initialized = false;
    StringMap<PlayFabLeaderboardEntryDetails> detailsByDisplayName;

    bool isInitialized() const { return initialized; }
    std::optional<PlayFabLeaderboardEntryDetails>
    getEntryDetailsByDisplayName(const std::optional<std::string>& displayName) const;
};
struct LeaderboardUpdatedSignal : Signal<PlayFabLeaderboard> {};

/// The end of a backend login with the social network's token. `changedAccount` says that another account held that
/// social account and is now the one logged in, so its progress must be settled with the local one.
struct BackendSocialLoginVO {
    bool success = false;
    bool changedAccount = false;
};
struct BackendSocialLoginSignal : Signal<BackendSocialLoginVO> {};

} // namespace tormalo
