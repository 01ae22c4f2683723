#include "game/gameplay/stars/StarsModel.h"

namespace tormalo {

int StarsModel::getTotalStars() const {
    return historyMode.getTotalStars() + missions.getTotalStars();
}

} // namespace tormalo
