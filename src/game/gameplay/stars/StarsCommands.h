#pragma once
/// Makes the star total known.

#include "game/gameplay/stars/StarsSignals.h"

namespace tormalo {

struct SaveStarsStatisticCommand {
    StarsUpdatedSignal& starsUpdated;

    void execute();
};

} // namespace tormalo
