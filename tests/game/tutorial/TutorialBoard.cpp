/*
 * Builds a tutorial match with its camera, map, ball and both teams, and gives tests short ways to
 * arrange it. The helpers write positions and components directly, where the running game would
 * get there by moves and turns. A test usually places players and ball, then marks or selects, and
 * only then do signals tell the rest of the game.
 */
#include "TutorialBoard.h"

#include "base/engine/HexLayout.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "support/BoardShortcuts.h"

namespace tormalo {

TutorialBoard::TutorialBoard(bool activate) {
    // Comes before the match is built, so an active tutorial sees the match from its beginning.
    if (activate)
        game.get<ActivateTutorialSignal>().dispatch();

    MatchVO vo = game.get<MatchBuilder>().build(GameModeEnum::TUTORIAL, {1, PlayerControllerEnum::HUMAN},
                                                {2, PlayerControllerEnum::AI});
    vo.kickoff = OriginEnum::HOME;
    vo.unitsPerHalfTime = 30;
    vo.unitsPerExtraTime = 0;
    vo.penaltyShootOut = false;
    match.beginMatch(vo);
    // Read after the match has begun, because home() belongs to the match in the model and not to
    // the local copy.
    tutorial.teamId = home().id;

    GameEntityCreator& creator = game.get<GameEntityCreator>();
    creator.createCamera();
    creator.createHexMap(*vo.footballField);
    creator.createBall(vo.footballField->kickoffPoint);
    creator.createTeam(home());
    creator.createTeam(guest());
    // Comes last, as a turn needs the teams that were just created.
    playerTurn();
}

PlayerNode& TutorialBoard::player(const FootballTeamVO& team, int formationPosition) {
    for (PlayerNode* node : players.getPlayersByTeam(team.id))
        if (node->player.formationPosition == formationPosition)
            return *node;
    // A wrong position ends the test with a clear error instead of handing back a null node.
    throw std::logic_error("no such player");
}

CubePos TutorialBoard::cell(OffsetCoord cell) const {
    return HexOddRHelper::toCubePos(cell);
}

void TutorialBoard::place(PlayerNode& player, OffsetCoord at) {
    // Changes the position alone. No move is dispatched, so nothing that waits for a walk is set
    // off.
    player.worldPosition.fromVector3D(cell(at));
}

void TutorialBoard::putBall(OffsetCoord at) {
    // Every holder lets go first, or the ball would lie on its new cell and still count as held.
    for (PlayerNode* holder : players.getAllPlayers())
        holder->entity.remove<HasBallComponent>();
    game.get<BallEntityModel>().getBall()->worldPosition.fromVector3D(cell(at));
}

void TutorialBoard::giveBall(PlayerNode& player) {
    // The namespace is needed: the bare name would find this method itself, which takes one
    // argument.
    tormalo::giveBall(game, player);
}

void TutorialBoard::markPlayers() {
    const CubePos ball = game.get<BallEntityModel>().getBall()->cell();
    const MoveRulesModel& moves = game.get<MoveRulesModel>();
    // Clears both teams, so marks from an earlier call do not linger.
    for (PlayerNode* player : players.getAllPlayers()) {
        player->entity.remove<PlayerSelectableComponent>();
        player->entity.remove<PlayerIsUsefulComponent>();
    }
    for (PlayerNode* player : players.getPlayersFromActiveTeam()) {
        player->entity.add<PlayerSelectableComponent>();
        // A player is useful when he is no keeper, can reach the ball's cell, and no one of the
        // active team stands there already. All others in the team are merely selectable.
        if (!player->isKeeper() && !players.getPlayerNodeFromActiveTeamByPosition(ball) &&
            moves.getPossibleMovesComponent(*player).isPointOnList(ball))
            player->entity.add<PlayerIsUsefulComponent>();
    }
}

void TutorialBoard::select(PlayerNode& player) {
    player.entity.add<SelectedComponent>();
    // A holder is offered places to shoot to, anyone else places to walk to. The components go on
    // before the signal, so its listeners find them.
    if (player.holdsBall())
        player.entity.add<PossibleShootPositionsComponent>(
            game.get<ShootRulesModel>().getPossibleShootPositionsComponent(player));
    else
        player.entity.add<PossibleMovePositionsComponent>(game.get<MoveRulesModel>().getPossibleMovesComponent(player));
    game.get<PlayerSelectedSignal>().dispatch(player);
}

void TutorialBoard::tapThroughTrainer() {
    for (int taps = 0; trainerShown(); ++taps) {
        // Allows five taps. If the trainer is still there after the fifth, the loop gives up
        // instead of running forever.
        if (taps == 5)
            throw std::logic_error("the trainer does not go");
        game.press("TAP_SCREEN");
        game.step(0.1);
    }
}

} // namespace tormalo
