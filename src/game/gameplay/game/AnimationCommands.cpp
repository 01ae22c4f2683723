/*
 * Makes figures react without touching the state of the match: a team plays one animation, each
 * player after a random delay, and one player or all of them turn to the ball.
 */
#include "game/gameplay/game/AnimationCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/util/MathBase.h"

namespace tormalo {

namespace {

void turnTowards(const PlayerNode& player, CubePos ball) {
    const IHexTransformation& hex = player.hexTransformation;
    const OffsetCoord playerCell = hex.fromCubePos(player.cell());
    const OffsetCoord ballCell = hex.fromCubePos(ball);
    // Neighbouring rows are offset by half a cell, so an equal column means straight above only
    // across an even number of rows: rows 2 and 4 qualify, rows 2 and 3 do not. With no left or
    // right to choose, the player takes his view's `mirrorValue`, as he does when the ball is on
    // his own cell.
    const bool isStraightAboveOrBelow = playerCell.col == ballCell.col && (playerCell.row - ballCell.row) % 2 == 0;
    player.view.rotate(isStraightAboveOrBelow ? player.view.mirrorValue : hex.directionByPoints(player.cell(), ball));
}

} // namespace

void TeamAnimationCommand::execute() {
    for (const Handle<PlayerNode> player : players.getPlayersByTeam(animation.footballTeamId)) {
        // Drawn in milliseconds but waited in seconds: 150 becomes 0.15.
        const double delay = MathBase::rand(0, animation.maxRandomDelayInMilliSeconds) / 1000.0;
        // This clock outlasts the board, and the player may be gone by then.
        juggler(JugglerType::DEFAULT).delayCall(delay, [player, aniEnum = animation.aniEnum] {
            if (player)
                player->view.playAnimation(aniEnum);
        });
    }
}

void RotatePlayersToBallCommand::execute() {
    const CubePos ball = balls.getBall()->cell();
    if (request.playerNode) {
        turnTowards(*request.playerNode, ball);
        return;
    }
    for (const PlayerNode* player : players.getAllPlayers())
        turnTowards(*player, ball);
}

} // namespace tormalo
