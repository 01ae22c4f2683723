/*
 * Turns the reports of single actions into the course of a turn. The start of an action raises
 * `isActionRunning` and the count; its end lowers the flag and either ends the turn or leads to
 * the clock check and the computer. When the active team changes outside a cutscene, the old
 * selection and indicators are cleared before the selectable players are shown.
 */
#include "game/gameplay/game/TurnCommands.h"

#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"

namespace tormalo {

void PlayerActionCommand::execute() {
    using enum PlayerActionEnum;
    switch (report.action) {
    case MOVE:
    case ATTACK_MOVE:
        Sounds::sfx().playLoop(SoundNames::RUNNING);
        beginAction();
        break;
    case SHOOT: beginAction(); break;
    case MOVE_BACKSTEP: Sounds::sfx().playLoop(SoundNames::RUNNING); break;
    // The duel is still to come, so the action stays open until the loser's backstep has ended.
    case ATTACK_MOVE_FINISHED: Sounds::sfx().stop(SoundNames::RUNNING); break;
    case MOVE_FINISHED:
        Sounds::sfx().stop(SoundNames::RUNNING);
        finishAction();
        break;
    case MOVE_BACKSTEP_FINISHED:
        // A team whose own player has lost the clash loses the rest of its turn.
        Sounds::sfx().stop(SoundNames::RUNNING);
        finishAction(match.isActiveTeam(report.playerNode->team.id));
        break;
    case SHOOT_FINISHED: finishAction(); break;
    case SHOOT_IN_GOAL_FINISHED:
        // The turn has passed already, and the end of the celebration looks at the clock.
        match.isActionRunning = false;
        break;
    case SHOOT_TO_CLASH_FINISHED:
    case CLASH_FINISHED_ATTACKER:
    case CLASH_FINISHED_DEFENDER:
    case KEEPER_DEFENCE_FINISHED:
    case MOVE_POSITION_CHANGE: break;
    }
}

void PlayerActionCommand::beginAction() {
    match.isActionRunning = true;
    match.setActionsMade(match.actionsMade() + 1);
    // In this mode the clock advances as an action begins; in `TURNS` mode `EndTurnCommand`
    // advances it.
    if (rules.timeCountMode == TimeCountEnum::ACTIONS)
        match.setTimeCount(match.timeCount() + 1);
}

void PlayerActionCommand::finishAction(bool forfeitsTurn) {
    // Lowered before `endTurn` goes out, because `EndTurnCommand` stops halfway while an action is
    // running.
    match.isActionRunning = false;
    // The count was raised at the start, so it includes this action: with three per turn, a count
    // of 2 goes on and 3 ends the turn.
    if (forfeitsTurn || match.actionsMade() >= rules.actionsPerTurn) {
        endTurn.dispatch();
    } else {
        checkTimeCount.dispatch();
        aiTurn.dispatch();
    }
}

void EndTurnCommand::execute() {
    if (rules.timeCountMode == TimeCountEnum::TURNS)
        match.setTimeCount(match.timeCount() + 1);
    match.setActiveTeam(match.getNextTeam());
    // A turn may pass in the middle of an action. The team changes at once, but the clock check
    // and the computer's call are left to the end of that action.
    if (match.isActionRunning)
        return;
    checkTimeCount.dispatch();
    aiTurn.dispatch();
}

void ActiveTeamChangedCommand::execute() {
    if (interaction.isCutscene())
        return;
    clearUsefulPlayer.dispatch();
    clearAllIndicators.dispatch();
    clearSelection.dispatch();
    showSelectablePlayer.dispatch();
}

void ClearSelectionCommand::execute() {
    // Goes by the component and not by a remembered player, so it does nothing when nobody is
    // selected.
    for (const SelectedPlayerNode& selected : engine.nodes<SelectedPlayerNode>())
        selected.entity.remove<SelectedComponent>();
}

} // namespace tormalo
