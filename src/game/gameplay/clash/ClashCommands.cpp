/*
 * Plays the contest for a cell in stages that are joined by signals. On the attacker's last step
 * both figures change their pose; on his arrival the move either ends quietly or becomes a fight,
 * depending on whether the defender holds the ball. A fight draws its winner, hides one figure
 * behind a joint animation and sends the result on after a delay. The last stage then undoes the
 * disguise, settles who has the ball and starts the loser's walk back. The icon colours come from
 * the same clash power values, but without the team's modifier.
 */
#include "game/gameplay/clash/ClashCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "game/engine/GameEntityCreator.h"

namespace tormalo {

namespace {

// The time from the start of the fight to `ClashFinishedSignal`. The selection stays locked for
// longer, until the loser's walk is over.
constexpr double CLASH_SECONDS = 0.5;

/// Only field players clash, since nobody else may enter a keeper's cell.
FieldPlayerView& figureOf(const PlayerNode& player) {
    // A cast to a reference throws `std::bad_cast` when the view is of another kind, so it needs
    // no null test.
    return dynamic_cast<FieldPlayerView&>(player.view);
}

} // namespace

void PreparePlayerGetsIntoClashCommand::execute() {
    FieldPlayerView& attacker = figureOf(*clash.currentPlayer);
    FieldPlayerView& defender = figureOf(*clash.targetPlayer);
    if (balls.getBallAtPosition(clash.targetPlayer->cell())) {
        attacker.clashModeWithBall(false);
        defender.clashModeWithBall(true);
    } else {
        defender.clashMode();
        attacker.clashMode();
    }
}

void PlayerGetsIntoClashCommand::execute() {
    clearAllIndicators.dispatch();
    if (clash.targetPlayer->holdsBall()) {
        playerAction.dispatch({PlayerActionEnum::ATTACK_MOVE_FINISHED, clash.currentPlayer});
        fight(*clash.currentPlayer, *clash.targetPlayer);
    } else {
        clash.currentPlayer->view.playAnimation(AniEnum::IDLE);
        // No duel follows, so this report closes the action and may end the turn.
        // `ATTACK_MOVE_FINISHED` above only stops the running sound and leaves the action open.
        playerAction.dispatch({PlayerActionEnum::MOVE_FINISHED, clash.currentPlayer});
    }
}

void PlayerGetsIntoClashCommand::fight(const PlayerNode& attacker, const PlayerNode& defender) {
    // The end of the loser's backstep lifts the lock.
    interaction.playerSelectionLocked = true;

    // The defender's animation stands for them both, with the attacker in the cloud beside him.
    const MatchVO& record = match.currentMatchVO;
    // Whatever is hidden from here on, `ClashFinishedCommand` brings back: the attacker's figure,
    // the defender's own skin and his status.
    attacker.view.vanish();
    defender.view.wear(GameEntityCreator::createClashAnimation(
        record.getTeamById(defender.team.id), footballPlayers.getPlayerByDefinitionId(defender.player.definitionId),
        record.getTeamById(attacker.team.id), footballPlayers.getPlayerByDefinitionId(attacker.player.definitionId)));
    defender.view.playAnimation(AniEnum::CLASH);
    defender.view.hideStatus();
    Sounds::sfx().playFx(SoundNames::CLASH);

    // Only the attacker's team adds a modifier; the defender enters the draw with his clash power
    // alone.
    const double modifier = record.getTeamById(attacker.team.id).teamBoostVO.clashAttackChanceModifier;
    const ClashChanceVO draw =
        clashRules.getClashChanceVO(attacker.stats.clashPower, defender.stats.clashPower, modifier);
    const ClashFinishedVO outcome{attacker.player.id, defender.player.id, draw.attackerWins};
    // The callback runs after this function has returned, so it keeps its own copy of the outcome.
    // The signal is held by reference and has to outlive the delay.
    juggler(JugglerType::ENGINE).delayCall(CLASH_SECONDS, [&finished = clashFinished, outcome] {
        finished.dispatch(outcome);
    });
}

void ClashFinishedCommand::execute() {
    // Both ids must still belong to players on the board, since the results are dereferenced at
    // once.
    PlayerNode& attacker = *players.getPlayerNodeById(clash.attackerId);
    PlayerNode& defender = *players.getPlayerNodeById(clash.defenderId);
    attacker.view.show();
    defender.view.wearOwnSkin();
    defender.view.showStatus();

    if (clash.attackerWins) {
        defender.entity.remove<HasBallComponent>();
        attacker.entity.add<HasBallComponent>(GetBallEnum::WON);
    } else {
        // The defender has kept his `HasBallComponent` throughout, so only his animation changes.
        defender.view.playAnimation(AniEnum::IDLE_WITH_BALL, defender.view.mirrorValue);
    }

    // Eight other field players cannot fill the three rings around any cell of the pitch.
    const CubePos retreat = moveRules.getFreePosAroundPoint(defender.cell()).value();
    // Whoever lost, the free cell is sought around the defender's cell, where both stand. The end
    // of this walk closes the action; the two reports below change nothing in
    // `PlayerActionCommand`.
    backstep.dispatch({retreat, clash.attackerWins ? defender : attacker});
    playerAction.dispatch({PlayerActionEnum::CLASH_FINISHED_ATTACKER, attacker});
    playerAction.dispatch({PlayerActionEnum::CLASH_FINISHED_DEFENDER, defender});
}

void UpdateStatsComparisonCommand::execute() {
    // Null when the inactive team does not have the ball, and then every icon gets its default
    // colour.
    const PlayerNode* holder = players.getPlayerNodeFromInactiveTeamWithBall();
    for (const StatsComparisonNode& player : engine.nodes<StatsComparisonNode>()) {
        // No move list holds a team-mate's cell or a keeper's, so those need no test of their own.
        if (holder && moveRules.getPossibleMovesComponent(player).isPointOnList(holder->cell()))
            player.playerUIView.setColorByConstitutionComparison(
                duelChance(player.stats.clashPower, holder->stats.clashPower));
        else
            player.playerUIView.setToDefaultColor();
    }
}

} // namespace tormalo
