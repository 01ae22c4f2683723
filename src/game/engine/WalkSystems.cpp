/*
 * Follows a walk from a new path to the arrival. PlayerWithPathSystem starts the tween when a path
 * node appears, the two commands act on its steps, and PlayerReachedTargetSystem winds the walk
 * up. What kind of walk it is rests in markers on the player's entity: PlayerActionMoveComponent,
 * PlayerActionAttackMoveComponent and PlayerLostClashComponent. The arrival reads each of these
 * before it removes it.
 */
#include "game/engine/WalkSystems.h"

#include "base/engine/HexCubeHelper.h"

namespace tormalo {
namespace {

constexpr double SECONDS_PER_PIXEL = 0.005;
// At this pace 300 pixels take 1 second, against 1.5 in regular play.
constexpr double SECONDS_PER_PIXEL_IN_SHOOT_OUT = 1.0 / 300;

/// Null unless the walk is an attack move.
PlayerNode* victimOf(const PlayerNode& walker) {
    const auto* attack = walker.entity.find<PlayerActionAttackMoveComponent>();
    return attack ? attack->attackMovePlayerVO.defenderPlayerNode.get() : nullptr;
}

} // namespace

void PlayerWithPathSystem::initialize() {
    subscriptions +=
        engine.nodes<PlayerWithPathNode>().nodeAdded.connect([this](PlayerWithPathNode& walker) { onPath(walker); });
}

void PlayerWithPathSystem::onPath(PlayerWithPathNode& walker) {
    const bool isShootOut = match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT);
    walker.entity.add<PathTweenComponent>(isShootOut ? SECONDS_PER_PIXEL_IN_SHOOT_OUT : SECONDS_PER_PIXEL);
    // Old indicators go before the new path is shown, or the path's own marks could be cleared
    // with them.
    clearAllIndicators.dispatch();
    showPath.dispatch(walker.path);
}

void TweenPathStartFirstStepCommand::execute() {
    for (PlayerNode* player : players.getPlayersByPosition(step.pathTweenNode.worldPosition))
        player->view.normalMode();
}

void TweenPathStepReachedCommand::execute() {
    PlayerNode& walker = *players.getPlayerNodeByEntity(step.pathTweenNode.entity);
    // A cutscene walk skips this, so it prepares neither a clash nor the ball.
    if (step.stepsLeft == 1 && !interaction.isCutscene())
        prepareArrival(walker);
    animate(walker);
}

void TweenPathStepReachedCommand::prepareArrival(PlayerNode& walker) {
    if (PlayerNode* victim = victimOf(walker))
        prepareClash.dispatch({.currentPlayer = walker, .targetPlayer = victim});
    else if (BallNode* ball = balls.getBallAtPosition(step.pathTweenNode.path.path.back()))
        ball->view.hide(false);
}

// The front of the path is the cell he heads for next, so the direction runs from his own cell to
// that one. A player who lost a clash is driven back, hence the negated facing, but on his first
// step only: with a path of 2 he plays CLASH_LOST at 2 steps left and RUN at 1.
void TweenPathStepReachedCommand::animate(PlayerNode& walker) {
    const PathComponent& path = step.pathTweenNode.path;
    const int direction = HexCubeHelper::getNeighborFromPos(walker.cell(), path.path.front());
    const int facing = walker.hexTransformation.directionLeftRightByHexDirection(direction);
    const PlayerNode* victim = victimOf(walker);

    if (walker.entity.has<PlayerLostClashComponent>() && step.stepsLeft == path.initialPathLength)
        walker.view.playAnimation(AniEnum::CLASH_LOST, -facing);
    else if (victim && victim->holdsBall() && step.stepsLeft == 1)
        walker.view.playAnimation(AniEnum::RUN_SLIDE, facing, {}, AniEnum::IDLE);
    else
        walker.view.playAnimation(AniEnum::RUN, facing);
}

void PlayerReachedTargetSystem::initialize() {
    subscriptions += engine.nodes<PlayerReachedTargetNode>().nodeAdded.connect(
        [this](PlayerReachedTargetNode& player) { onArrival(player); });
}

void PlayerReachedTargetSystem::onArrival(PlayerNode& player) {
    clearSelection.dispatch();
    clearPath.dispatch();
    player.entity.remove<PathTargetReachedComponent>();
    // Comes before the branches, so when the last walker arrives in regular play, finishAttack
    // already finds the cutscene over.
    releaseBoard();

    if (player.entity.has<PlayerActionMoveComponent>()) {
        finishWalk(player, PlayerActionEnum::MOVE_FINISHED);
        showSelectablePlayer.dispatch();
    } else if (player.entity.has<PlayerActionAttackMoveComponent>()) {
        finishAttack(player);
        showSelectablePlayer.dispatch();
    } else {
        // Neither marker means a mere change of position, after which no selectable players are
        // shown.
        finishWalk(player, PlayerActionEnum::MOVE_POSITION_CHANGE);
    }
}

void PlayerReachedTargetSystem::releaseBoard() {
    if (!walkers.empty() || match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT))
        return;
    interaction.playerSelectionLocked = false;
    interaction.setCutscene(false);
}

void PlayerReachedTargetSystem::finishAttack(PlayerNode& attacker) {
    // Read before the component goes, because victimOf finds the victim through it.
    PlayerNode* victim = victimOf(attacker);
    attacker.entity.remove<PlayerActionAttackMoveComponent>();
    if (interaction.isCutscene())
        attacker.view.playAnimation(AniEnum::IDLE);
    else
        getsIntoClash.dispatch({.currentPlayer = attacker, .targetPlayer = victim});
}

void PlayerReachedTargetSystem::finishWalk(PlayerNode& player, PlayerActionEnum action) {
    player.entity.remove<PlayerActionMoveComponent>();
    if (balls.getBallAtPosition(player.cell())) {
        const bool isShootOut = match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT);
        player.entity.add<HasBallComponent>(isShootOut ? GetBallEnum::PENALTY_SHOT_PREPARATION : GetBallEnum::TAKE);
    } else {
        player.view.playAnimation(AniEnum::IDLE, player.view.mirrorValue);
        rotateToBall.dispatch({player});
    }

    // The loser of a clash reports his backstep instead of the action passed in, and sends no
    // moveFinished.
    if (player.entity.has<PlayerLostClashComponent>()) {
        player.entity.remove<PlayerLostClashComponent>();
        playerAction.dispatch({PlayerActionEnum::MOVE_BACKSTEP_FINISHED, player});
    } else {
        playerAction.dispatch({action, player});
        moveFinished.dispatch();
    }
}

} // namespace tormalo
