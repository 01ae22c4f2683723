/*
 * Sums both sources of stars afresh on each call; for the maximum, a mission level counts as one
 * star.
 */
#include "game/gameplay/stars/StarsModel.h"

namespace tormalo {

int StarsModel::getTotalStars() const {
    return historyMode.getTotalStars() + missions.getTotalStars();
}

int StarsModel::getMaxStars() const {
    int stars = missions.getMissionLevels();
    for (const HistoryModeEventVO& event : historyMode.events)
        stars += event.getMaxStars();
    return stars;
}

} // namespace tormalo
