#pragma once
/// How far the player has come in the history mode. These are saved: their stored form is in SerializerConfig.cpp.

#include "game/gameplay/match/ScoreVO.h"

#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace tormalo {

/// Both fields are none until the game is first won.
struct HistoryModeEventGameProgressVO {
    /// Of the latest win.
    std::optional<ScoreVO> score;
    /// 0 or 1 for each star condition.
    std::optional<std::vector<int>> stars;

    int getStars() const { return stars ? std::reduce(stars->begin(), stars->end()) : 0; }

    bool operator==(const HistoryModeEventGameProgressVO&) const = default;
};

struct HistoryModeEventProgressVO {
    int id = 0;
    std::vector<HistoryModeEventGameProgressVO> group;
    std::vector<HistoryModeEventGameProgressVO> finals;

    bool operator==(const HistoryModeEventProgressVO&) const = default;
};

/// The events that are open, in their order.
struct HistoryModeProgressVO {
    static constexpr std::string_view ITEM_ID = "HistoryModeProgress";

    std::vector<HistoryModeEventProgressVO> eventProgress;

    bool operator==(const HistoryModeProgressVO&) const = default;
};

} // namespace tormalo
