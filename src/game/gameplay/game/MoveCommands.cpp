/*
 * Starts a walk by giving the player's entity a target and a marker, then reports it to
 * `PlayerActionCommand`. Plain moves and attacks also drop the old move list and lock the
 * selection; a backstep relies on the lock that the fight has set.
 */
#include "game/gameplay/game/MoveCommands.h"

#include "base/engine/PathComponents.h"
#include "game/engine/BoardNodes.h"

namespace tormalo {

void MovePlayerCommand::execute() {
    Entity& walker = move.playerNode->entity;
    walker.remove<PossibleMovePositionsComponent>();
    walker.add<FindLinePathComponent>(move.target);
    walker.add<PlayerActionMoveComponent>();

    clearSelectablePlayer.dispatch();
    interaction.playerSelectionLocked = true;
    // This report starts the running sound and counts the action.
    playerAction.dispatch({PlayerActionEnum::MOVE, move.playerNode});
}

void AttackMovePlayerCommand::execute() {
    Entity& attacker = attack.attackerPlayerNode->entity;
    attacker.remove<PossibleMovePositionsComponent>();
    // The path ends on the defender's own cell, which is why the two then share it.
    attacker.add<FindLinePathComponent>(attack.defenderPlayerNode->cell());
    attacker.add<PlayerActionAttackMoveComponent>(attack);

    clearSelectablePlayer.dispatch();
    interaction.playerSelectionLocked = true;
    playerAction.dispatch({PlayerActionEnum::ATTACK_MOVE, attack.attackerPlayerNode});
}

void BackstepMovePlayerCommand::execute() {
    Entity& loser = move.playerNode->entity;
    loser.add<FindLinePathComponent>(move.target);
    // Tells this walk from a plain move, which carries `PlayerActionMoveComponent` as well.
    loser.add<PlayerLostClashComponent>();
    loser.add<PlayerActionMoveComponent>();

    playerAction.dispatch({PlayerActionEnum::MOVE_BACKSTEP, move.playerNode});
}

} // namespace tormalo
