/*
 * Answers the request with a StarsUpdatedSignal, which carries no total itself.
 */
#include "game/gameplay/stars/StarsCommands.h"

namespace tormalo {

void SaveStarsStatisticCommand::execute() {
    starsUpdated.dispatch();
}

} // namespace tormalo
