/*
 * Turns markers put on players, or taken off them, into tiles, animations and signals. Each system
 * subscribes to its node lists in `initialize` and from then on acts only when a node comes or
 * goes. One can set off another: a selectable player who can fetch the ball is marked useful,
 * which changes his animation. Selecting a player also stores his possible cells on him, and
 * losing the ball removes those for shooting.
 */
#include "game/engine/MarkerSystems.h"

#include "game/engine/BoardConstants.h"
#include "game/engine/TileViews.h"

namespace tormalo {

void PlayerSelectableSystem::initialize() {
    subscriptions += engine.nodes<PlayerSelectableNode>().nodeAdded.connect(
        [this](PlayerSelectableNode& player) { onSelectable(player); });
}

void PlayerSelectableSystem::onSelectable(PlayerNode& player) {
    if (canFetchBall(player))
        player.entity.add<PlayerIsUsefulComponent>();
    creator.createHexTile(std::make_shared<SelectableTileView>(), player.cell(), EngineLayer::LAYER_STATUS_TILES);
}

// Needs a ball on the board, since `getBall` gives null without one. The possible moves are worked
// out last, only for a field player and while nobody of the active team stands on the ball's cell.
bool PlayerSelectableSystem::canFetchBall(const PlayerNode& player) const {
    const CubePos ball = balls.getBall()->cell();
    return !player.isKeeper() && !players.getPlayerNodeFromActiveTeamByPosition(ball) &&
           std::ranges::count(moveRules.getPossibleMovePointsAroundPlayer(player), ball) > 0;
}

void PlayerSelectedSystem::initialize() {
    auto& selected = engine.nodes<SelectedPlayerNode>();
    subscriptions += selected.nodeAdded.connect([this](SelectedPlayerNode& player) { onSelected(player); });
    subscriptions += selected.nodeRemoved.connect([this] { onDeselected(); });
}

void PlayerSelectedSystem::onSelected(PlayerNode& player) {
    // Clearing comes first, or it would wipe the marks that the signals below ask for.
    clearAllIndicators.dispatch();
    playerSelected.dispatch(player);
    showSelectedPlayer.dispatch(player.cell());
    if (player.holdsBall())
        showPossibleShots.dispatch(
            player.entity.add<PossibleShootPositionsComponent>(shootRules.getPossibleShootPositionsComponent(player)));
    else
        showPossibleMoves.dispatch(
            player.entity.add<PossibleMovePositionsComponent>(moveRules.getPossibleMovesComponent(player)));
}

void PlayerSelectedSystem::onDeselected() {
    clearAllIndicators.dispatch();
    playerDeselected.dispatch();
}

void PlayerIsUsefulSystem::initialize() {
    auto& useful = engine.nodes<PlayerIsUsefulNode>();
    subscriptions += useful.nodeAdded.connect([](PlayerIsUsefulNode& player) {
        player.view.playAnimation(player.isKeeper() ? AniEnum::IDLE : AniEnum::IDLE_ATTENTION);
    });
    subscriptions +=
        useful.nodeRemoved.connect([](PlayerIsUsefulNode& player) { player.view.playAnimation(AniEnum::IDLE); });
}

void PlayerHasBallSystem::initialize() {
    auto& holders = engine.nodes<HasBallNode>();
    subscriptions += holders.nodeAdded.connect([this](HasBallNode& holder) { onGotBall(holder); });
    subscriptions += holders.nodeRemoved.connect([](HasBallNode& loser) {
        loser.entity.remove<PossibleShootPositionsComponent>();
        loser.view.playAnimation(AniEnum::IDLE);
    });
}

void PlayerHasBallSystem::onGotBall(PlayerNode& holder) {
    // Every penalty is taken at the right-hand goal.
    const bool isShootOut = match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT);
    holder.view.normalMode();
    holder.view.playAnimation(AniEnum::IDLE_WITH_BALL,
                              isShootOut ? DirectionConstants::RIGHT : mirrorValue(holder.team.side));
    balls.getBall()->view.hide();

    playerGotBall.dispatch();
    // A ball won by the active team leaves the turn running; one that falls to the opponents ends
    // it, after `playerGotBall` has gone out.
    if (!match.isActiveTeam(holder.team.id))
        endTurn.dispatch();
}

} // namespace tormalo
