#include "game/gameplay/stars/StarsModel.h"

namespace tormalo {

int StarsModel::getTotalStars() const {
    return missions.getTotalStars();
}

} // namespace tormalo
