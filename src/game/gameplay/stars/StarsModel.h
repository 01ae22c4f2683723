#pragma once
/// The player's star total, over all the ways of earning stars.

#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/missions/MissionsModel.h"

namespace tormalo {

struct StarsModel {
    const HistoryModeModel& historyMode;
    const MissionsModel& missions;

    int getTotalStars() const;

    /// What the history events and the missions offer together, as the content gives them. Nothing caps the total at
    /// it.
    int getMaxStars() const;
};

} // namespace tormalo
