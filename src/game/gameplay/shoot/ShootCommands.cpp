#include "game/gameplay/shoot/ShootCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/engine/HexCubeHelper.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"

#include <cmath>

namespace tormalo {

namespace {

using enum ShootResultEnum;

/// Before the ball arrives, the receiver gets ready and then the ball is drawn in his arms only.
constexpr double RECEIVER_LEAD_SECONDS = 0.5;
constexpr double BALL_HIDE_LEAD_SECONDS = 0.3;
/// A shorter flight lands before there is anything to hide.
constexpr double SHORTEST_FLIGHT_TO_HIDE = 0.31;

constexpr double GOAL_SCREEN_DELAY_SECONDS = 1;
constexpr int CHEER_DELAY_MILLISECONDS = 300;

/// A delay so many seconds before the end of a flight, in whole milliseconds as the animations count.
double secondsBeforeLanding(double flightSeconds, double lead) {
    return std::max(0.0, (std::trunc(flightSeconds * 1000) - lead * 1000) / 1000);
}

/// Behind the aimed cell of the goal, off the pitch: one column on an even row, two on an odd one.
CubePos netPoint(const PlayerNode& kicker, CubePos aimed) {
    const IHexTransformation& hex = kicker.hexTransformation;
    OffsetCoord cell = hex.fromCubePos(aimed);
    cell.col += mirrorValue(kicker.team.side) * (cell.row % 2 == 0 ? 1 : 2);
    return hex.toCubePos(cell);
}

/// What the ball's arrival at the goal touches. The flight outlasts the command that kicked, so its callback holds this
/// instead, and nothing of the request.
struct GoalShotLanding {
    MatchModel& match;
    UserInteractionModel& interaction;
    const BallFlight& flight;
    TeamAnimationSignal& teamAnimation;
    GoalShootSignal& goalShoot;
    ShootFinishedSignal& shootFinished;
    PlayerActionSignal& playerAction;
    ShowSelectablePlayerSignal& showSelectablePlayer;
    ShowGoalScreenSignal& showGoalScreen;

    void score(const PlayerNode& kicker, const ShootBallVO& result) const;
    void save(PlayerNode& keeper, const ShootBallVO& result) const;
};

void GoalShotLanding::score(const PlayerNode& kicker, const ShootBallVO& result) const {
    Sounds::sfx().playFx(SoundNames::GOAL);
    teamAnimation.dispatch({kicker.team.id, AniEnum::IDLE_CHEER, CHEER_DELAY_MILLISECONDS});
    const GoalShootVO goal{
        .timeCount = match.timeCount(),
        .teamComponent = kicker.team,
        .playerComponent = kicker.player,
        .distance = HexCubeHelper::getHexDistanceByCubePos(kicker.cell(), result.target),
    };

    interaction.playerSelectionLocked = true;
    interaction.setCutscene(true);
    match.updateScore(goal.teamComponent.id);
    goalShoot.dispatch(goal);
    shootFinished.dispatch(result);

    juggler(JugglerType::ENGINE)
        .delayCall(GOAL_SCREEN_DELAY_SECONDS, [&match = match, &showGoalScreen = showGoalScreen] {
            showGoalScreen.dispatch(match.currentMatchVO.scoreVO.toString());
        });
}

void GoalShotLanding::save(PlayerNode& keeper, const ShootBallVO& result) const {
    flight.handOver(result.target);
    playerAction.dispatch({PlayerActionEnum::KEEPER_DEFENCE_FINISHED, keeper});
    showSelectablePlayer.dispatch();
    shootFinished.dispatch(result);
}

} // namespace

void ShootIntoFieldCommand::execute() {
    PlayerNode& kicker = *players.getPlayerNodeById(shot.shooterPlayerId);
    const double seconds = flight.launch(shot.target, [&flight = flight, &shootFinished = shootFinished,
                                                       &showSelectablePlayer = showSelectablePlayer, shot = shot] {
        flight.handOver(shot.target);
        shootFinished.dispatch(shot);
        showSelectablePlayer.dispatch();
    });

    if (const PlayerList standing = players.getPlayersByPosition(shot.target); standing.size() == 1)
        prepareReceiver(*standing.front(), seconds);
    flight.kick(kicker, shot.target);
}

void ShootIntoFieldCommand::prepareReceiver(PlayerNode& receiver, double seconds) const {
    const AniEnum block = shot.shootResult == INTERCEPTED ? AniEnum::IDLE_BLOCK_BREAST : AniEnum::IDLE_BLOCK_FOOT;
    Juggler& clock = juggler(JugglerType::ENGINE);
    clock.delayCall(secondsBeforeLanding(seconds, RECEIVER_LEAD_SECONDS), [player = Handle(receiver), block] {
        if (player)
            player->view.playAnimation(block, DirectionConstants::NONE, [player] {
                if (player)
                    player->view.playAnimation(AniEnum::IDLE_WITH_BALL, mirrorValue(player->team.side));
            });
    });
    if (seconds > SHORTEST_FLIGHT_TO_HIDE)
        clock.delayCall(secondsBeforeLanding(seconds, BALL_HIDE_LEAD_SECONDS), [&balls = balls] {
            if (BallNode* ball = balls.getBall())
                ball->view.hide();
        });
}

void ShootAtGoalCommand::execute() {
    PlayerNode& kicker = *players.getPlayerNodeById(shot.shooterPlayerId);
    const int defendingTeamId = match.currentMatchVO.getOppositeTeamById(kicker.team.id).id;
    PlayerNode& keeper = players.getKeeperByTeam(defendingTeamId);
    // The kicking team's own modifier counts in the real shot, though not in the odds that the board shows.
    const bool isGoal = shootRules.getGoalChanceVO(kicker, shot.target, true).willBeAGoal;

    ShootBallVO result = shot;
    if (!isGoal)
        result.shootResult = HIT_TARGET_CATCH;

    keeper.worldPosition.fromVector3D(shot.target);
    dynamic_cast<KeeperPlayerView&>(keeper.view).playJumpToBall(shot.target, isGoal);

    const GoalShotLanding landing{match,         interaction,   flight,       teamAnimation,
                                  goalShoot,     shootFinished, playerAction, showSelectablePlayer,
                                  showGoalScreen};
    if (isGoal)
        flight.launch(netPoint(kicker, shot.target), [landing, scorer = Handle(kicker), result] {
            if (scorer)
                landing.score(*scorer, result);
        });
    else
        flight.launch(shot.target, [landing, saver = Handle(keeper), result] {
            if (saver)
                landing.save(*saver, result);
        });
    flight.kick(kicker, shot.target);
}

void ShootFinishedCommand::execute() {
    flight.ground();
    interaction.playerSelectionLocked = false;
    rotatePlayersToBall.dispatch({});

    PlayerActionEnum action = PlayerActionEnum::SHOOT_FINISHED;
    if (players.getPlayerAmountOnTilePosition(shot.target) == 2)
        action = PlayerActionEnum::SHOOT_TO_CLASH_FINISHED;
    else if (shot.shootResult == HIT_TARGET_GOAL)
        action = PlayerActionEnum::SHOOT_IN_GOAL_FINISHED;
    playerAction.dispatch({action, players.getPlayerNodeById(shot.shooterPlayerId)});
}

void GoalShootCommand::execute() {
    match.setActiveTeam(match.currentMatchVO.getOppositeTeamById(goal.teamComponent.id));
}

void AfterGoalCelebrationCommand::execute() {
    for (PlayerNode* player : players.getAllPlayers())
        if (player->isKeeper())
            player->view.playAnimation(AniEnum::IDLE);

    if (match.isPeriodOver()) {
        checkTimeCount.dispatch();
        return;
    }
    // The ball goes first, so that nobody who is already home finds it in his arms.
    resetBall.dispatch();
    returnToStartPositions.dispatch();
}

} // namespace tormalo
