/*
 * Shares one BallFlight among the kick commands and ties each signal to its command, so that a
 * kick runs as a chain in which one command's dispatch starts the next.
 */
#include "game/gameplay/shoot/ShootConfig.h"

#include "game/gameplay/shoot/KickBallCommand.h"
#include "game/gameplay/shoot/ShootCommands.h"

namespace tormalo {

void ShootConfig::configure() {
    injector.mapSingleton<BallFlight>();

    commands.map<KickBallSignal, KickBallCommand>();
    commands.map<ShootIntoFieldSignal, ShootIntoFieldCommand>();
    commands.map<ShootAtGoalSignal, ShootAtGoalCommand>();
    commands.map<ShootFinishedSignal, ShootFinishedCommand>();
    commands.map<GoalShootSignal, GoalShootCommand>();
    commands.map<AfterGoalCelebrationSignal, AfterGoalCelebrationCommand>();
}

} // namespace tormalo
