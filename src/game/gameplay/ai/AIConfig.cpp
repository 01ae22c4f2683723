/*
 * Registers analyzer, strategy and player as singletons and routes the turn signal to its command.
 */
#include "game/gameplay/ai/AIConfig.h"

#include "game/gameplay/ai/AiTurn.h"

namespace tormalo {

void AIConfig::configure() {
    injector.mapSingleton<AiSituationAnalyzer>();
    injector.mapSingleton<AiStrategy>();
    injector.mapSingleton<AiPlayer>();

    commands.map<AiTurnSignal, AiTurnCommand>();
}

} // namespace tormalo
