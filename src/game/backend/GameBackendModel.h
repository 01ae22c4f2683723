#pragma once
/// What the game knows while it settles the local save against the backend's.

#include "game/gameplay/missions/MissionCountsVO.h"

#include <optional>
#include <string>
#include <string_view>

namespace tormalo {

/// The account that the local save belongs to. It is saved on the device and never uploaded.
struct AccountInfoVO {
    static constexpr std::string_view ITEM_ID = "AccountInfo";

    /// None while the save is untagged.
    std::optional<std::string> playFabId;

    bool operator==(const AccountInfoVO&) const = default;
};

struct GameBackendModel {
    AccountInfoVO accountInfoVO;
    /// The star totals of the two saves; -1 until they are compared after a login.
    int localStars = -1;
    int serverStars = -1;
    /// The local counters as they were when the server's came, with those of a match that is being played, which the
    /// device has not all yet. None until the server's come.
    std::optional<MissionCountsVO> localCounts;
    /// The local save won and the backend does not have it yet.
    bool isUploadPending = false;
    /// How often in a row the server's records could not be fetched for settling.
    int failedFetches = 0;
    /// A settling is under way, which tries again itself if it fails.
    bool isSettling = false;
};

} // namespace tormalo
