/*
 * Puts a tap through three checks, in order: no player on the cell, the cell in the goal's list,
 * and a current state to receive it. A tap that fails one is dropped without effect.
 */
#include "game/engine/PenaltyShootOutTapBoardSystem.h"

#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"

namespace tormalo {

PenaltyShootOutTapBoardSystem::PenaltyShootOutTapBoardSystem(
    Engine& engine, GameContainer& container, const MatchModel& match, const UserInteractionModel& interaction,
    const PlayerEntityModel& players, PenaltyShootOutModel& shootOut, PenaltyShootOutStateModel& states)
    : MatchTapSystem(engine, container, match, interaction),
      match_(match),
      players_(players),
      shootOut_(shootOut),
      states_(states) {}

void PenaltyShootOutTapBoardSystem::tapOnTileInCube(CubePos cube) {
    if (players_.isAtLeastOnePlayerOnPosition(cube))
        return;
    const auto& goal = match_.currentMatchVO.footballField->getGoalPosListForSide(SideEnum::LEFT);
    if (std::ranges::find(goal, cube) == goal.end() || !states_.currentState())
        return;
    // The cell is stored before the change of state, because `currentState()` is asked afresh and
    // has to be the one that waited for this tap.
    states_.currentState()->saveClickedGoalTile(cube);
    shootOut_.changeState();
}

} // namespace tormalo
