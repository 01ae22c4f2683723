#pragma once
/// The missions, and the counters that feed them.

#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/missions/MissionVO.h"

#include <functional>

namespace tormalo {

/// Each `add` counts for the lifetime and for the current match, and keeps the lifetime's records for one match.
/// `byPlayer` says that the human's side did it.
struct MissionsModel {
    /// In the order of the missions file.
    std::vector<MissionVO> missions;

    /// What is saved and uploaded.
    MissionCountsVO lifetimeCounts;

    ClashCountVO matchClashCountVO;
    ScoreCountListVO matchScoreCountListVO;
    ShootCountListVO matchShootCountListVO;

    /// What the running match has counted, in its order, with all that it needs to be counted again.
    using Counting = std::function<void(MissionsModel&)>;
    std::vector<Counting> matchCountings;

    void beginMatch();
    /// Counts for the running match, and keeps the counting for `countMatchAgain`.
    void countInMatch(Counting counting);
    /// After other counters have taken the lifetime's place, as a settle with the backend's may during a match, the
    /// running match counts on top of them.
    void countMatchAgain();
    void endMatch() { matchCountings.clear(); }
    void addGoal(bool byPlayer, const CountedGoal& goal);
    void addKick(bool byPlayer, ShootResultEnum result);
    void addClash(bool playerWon, RolePositionEnum rolePosition);

    /// The value of the lifetime counter that feeds a mission.
    int getCounter(MissionEnum mission) const;

    /// How many stars there are to earn.
    int getMissionLevels() const;
    int getTotalStars() const;
};

} // namespace tormalo
