/*
 * Runs a shoot-out in place of normal play. The config command swaps the signal mappings and the
 * tap system; the prepare command then lines both teams up before one goal and starts the states.
 * For a kick, the cells to aim at and the cells to jump to are shown, and the kick command
 * compares the two that were chosen. When the ball lands, the result is counted and, after a
 * delay, the shoot-out moves on. `shootOut` carries the line-up, the chosen cells and the score
 * between the commands.
 */
#include "game/gameplay/penaltyshootout/PenaltyShootOutCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/PenaltyShootOutTapBoardSystem.h"
#include "game/engine/TileViews.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/ai/AiSortHelper.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/indicators/IndicatorCommands.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/match/PeriodCommands.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"

#include <glm/geometric.hpp>

namespace tormalo {
namespace {

using EngineLayer::LAYER_STATUS_TILES;

// Shorter than SHOOT_DONE_DELAY, which starts on the same landing, so an early result is shown
// before `shootDone` is called.
constexpr double RESULT_DELAY_WHEN_DECIDED_EARLY = 1;
constexpr double SHOOT_DONE_DELAY = 2;

CubePos toCube(OffsetCoord cell) {
    return Transformations::defaultHex().toCubePos(cell);
}

// Both teams are set to the right side for the shoot-out, so kickers of either team aim at this
// one goal.
const std::vector<CubePos>& goalCells(const MatchModel& match) {
    return match.currentMatchVO.footballField->getGoalPosListForSide(SideEnum::LEFT);
}

/// Into the net: the cell behind a goal cell, in the same row.
CubePos cellBehind(CubePos goalCell) {
    const OffsetCoord cell = Transformations::defaultHex().fromCubePos(goalCell);
    // Odd rows step two columns and even rows one: {0, 3} gives {2, 3}, and {0, 4} gives {1, 4}.
    return toCube({cell.col + (cell.row % 2 == 0 ? 1 : 2), cell.row});
}

} // namespace

void ConfigPenaltyShootOutCommand::execute() {
    // Has to come before the unmapping below, which takes away the command that answers this
    // signal.
    clearAllIndicators.dispatch();

    commands.unmap<ClearSelectedPlayerSignal, ClearSelectedPlayerCommand>();
    commands.unmap<ClearAllIndicatorsSignal, ClearAllIndicatorsMacro>();
    commands.unmap<CutsceneStateChangedSignal, CutsceneStateChangedCommand>();

    commands.map<PreparePenaltyShootOutSignal, PreparePenaltyShootOutCommand>();
    commands.map<MoveFinishedSignal, MoveFinishedPenaltyShootCommand>();
    commands.map<ShowPossibleShootsPenaltyShootOutSignal, ShowPossibleShootsPenaltyShootOutCommand>();
    commands.map<ShowPossibleJumpsPenaltyShootOutSignal, ShowPossibleJumpsPenaltyShootOutCommand>();
    commands.map<ShootPenaltyShootOutSignal, ShootPenaltyShootOutCommand>();
    commands.map<ShootDonePenaltyShootOutSignal, ShootDonePenaltyShootOutCommand>();
    commands.map<ResetBallPenaltyShootOutSignal, ResetBallPenaltyShootOutCommand>();

    engine.removeSystem<TapBoardSystem>();
    engine.addSystem<PenaltyShootOutTapBoardSystem>(SystemPriorities::INPUT);
}

// Must list the same seven pairs that `ConfigPenaltyShootOutCommand` maps, or a leftover command
// would still answer its signal. The commands and the tap system taken out there are not put back
// here.
void unmapPenaltyShootOutCommands(CommandMap& commands) {
    commands.unmap<PreparePenaltyShootOutSignal, PreparePenaltyShootOutCommand>();
    commands.unmap<MoveFinishedSignal, MoveFinishedPenaltyShootCommand>();
    commands.unmap<ShowPossibleShootsPenaltyShootOutSignal, ShowPossibleShootsPenaltyShootOutCommand>();
    commands.unmap<ShowPossibleJumpsPenaltyShootOutSignal, ShowPossibleJumpsPenaltyShootOutCommand>();
    commands.unmap<ShootPenaltyShootOutSignal, ShootPenaltyShootOutCommand>();
    commands.unmap<ShootDonePenaltyShootOutSignal, ShootDonePenaltyShootOutCommand>();
    commands.unmap<ResetBallPenaltyShootOutSignal, ResetBallPenaltyShootOutCommand>();
}

void PreparePenaltyShootOutCommand::execute() {
    MatchVO& matchVO = match.currentMatchVO;
    matchVO.homeTeam.side = SideEnum::RIGHT;
    matchVO.guestTeam.side = SideEnum::RIGHT;
    interaction.playerSelectionLocked = true;
    interaction.setCutscene(true);
    shootOut.prepare();
    // Puts the ball on its spot before the players are turned towards it below.
    resetBall.dispatch();

    lineUp(matchVO.homeTeam.id, shootOut.homeTeam, shootOut.homeTeamKeeper);
    lineUp(matchVO.guestTeam.id, shootOut.guestTeam, shootOut.guestTeamKeeper);

    const bool isPenaltiesOnly = matchVO.gameMode == GameModeEnum::PENALTY_SHOOT_OUT_AI ||
                                 matchVO.gameMode == GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT;
    // With penalties only, the players are set in place at once and the next state follows
    // directly. After a normal match they walk to their cells, and their arrival moves the
    // shoot-out on.
    if (isPenaltiesOnly) {
        setToStartPositions.dispatch();
        rotatePlayersToBall.dispatch({});
        shootOut.changeStateUnderHeader<MoveNextFormationPenaltyShootOutState>();
    } else {
        returnToStartPositions.dispatch();
        // Nobody may have to walk, and then no arrival would move the shoot-out on.
        if (engine.nodes<PlayerWithPathNode>().empty())
            shootOut.changeState();
    }

    shootOut.setActiveTeam(match.getKickoffTeam().id);
    penaltyScoreChanged.dispatch(shootOut.scoreVO);
}

void PreparePenaltyShootOutCommand::lineUp(int teamId, std::vector<Handle<PlayerNode>>& kickers,
                                           Handle<PlayerNode>& keeper) {
    PlayerList fieldPlayers = players.getPlayersByRoleByTeam(RoleEnum::FIELD_PLAYER, teamId);
    // This order decides both the list of kickers and who gets which cell, so it has to be settled
    // before either is filled.
    AiSortHelper::sortByAccuracyShot(fieldPlayers);
    const auto& cells = teamId == match.currentMatchVO.homeTeam.id ? PenaltyShootOutModel::HOME_TEAM_POSITIONS
                                                                   : PenaltyShootOutModel::GUEST_TEAM_POSITIONS;
    // The loop below indexes the players by the cells, so with too few of them it would read past
    // the end of the list.
    if (fieldPlayers.size() != cells.size())
        throw std::logic_error("A shoot-out needs four field players a side");

    kickers.assign(fieldPlayers.begin(), fieldPlayers.end());
    for (std::size_t i = 0; i < cells.size(); ++i)
        givePlayerPenaltyCell(*fieldPlayers[i], cells[i], match.currentMatchVO);

    keeper = players.getKeeperByTeam(teamId);
    givePlayerPenaltyCell(*keeper,
                          teamId == match.currentMatchVO.homeTeam.id ? PenaltyShootOutModel::HOME_TEAM_KEEPER_POSITION
                                                                     : PenaltyShootOutModel::GUEST_TEAM_KEEPER_POSITION,
                          match.currentMatchVO);
}

void ShowPossibleShootsPenaltyShootOutCommand::execute() {
    Sounds::sfx().playFx(SoundNames::WHISTLE, SoundVolumes::WHISTLE);
    removeNodes.dispatch(nodeClass<PreviewTileViewNode>);
    for (const CubePos cell : goalCells(match))
        creator.createHexTile(std::make_shared<GoalTargetTileView>(), cell, LAYER_STATUS_TILES);
}

void ShowPossibleJumpsPenaltyShootOutCommand::execute() {
    removeNodes.dispatch(nodeClass<PreviewTileViewNode>);
    // The cells to aim at are drawn on this same layer and would otherwise stay beside the cells
    // to jump to.
    container.getLayer(LAYER_STATUS_TILES)->removeChildren();
    for (const CubePos cell : goalCells(match))
        creator.createHexTile(std::make_shared<GoalKeepTileView>(), cell, LAYER_STATUS_TILES);
}

void ShootPenaltyShootOutCommand::execute() {
    // Both are found by the cell they stand on, so they have to be in place before the kick.
    PlayerNode* kicker = players.getPlayerNodeByPosition(toCube(PenaltyShootOutModel::SHOOTER_POSITION));
    PlayerNode* keeper = players.getPlayerNodeByPosition(toCube(PenaltyShootOutModel::KEEPER_POSITION));
    if (!kicker || !keeper)
        throw std::logic_error("A penalty was kicked without a kicker on the spot or a keeper in the goal");

    const CubePos shot = shootOut.shootPosition;
    const CubePos dive = shootOut.jumpPosition;
    // The keeper saves only by jumping to the very cell that was aimed at; nothing else has a say.
    const bool isGoal = shot != dive;

    keeper->worldPosition.fromVector3D(dive);
    dynamic_cast<KeeperPlayerView&>(keeper->view).playJumpToBall(dive, isGoal);

    // Runs once the ball has landed, when this command may be gone. It therefore holds handles to
    // the players, and references to the shoot-out and the signals themselves instead of `this`.
    const auto landed = [kicker = Handle<PlayerNode>(kicker), keeper = Handle<PlayerNode>(keeper), isGoal,
                         &shootOut = shootOut, &shootDone = shootDone, &teamAnimation = teamAnimation] {
        const int kickerTeam = kicker->team.id;
        const int keeperTeam = keeper->team.id;
        if (isGoal) {
            Sounds::sfx().playFx(SoundNames::GOAL);
            teamAnimation.dispatch({kickerTeam, AniEnum::IDLE_CHEER});
            teamAnimation.dispatch({keeperTeam, AniEnum::IDLE_SAD});
        } else {
            Sounds::sfx().playFx(SoundNames::AMBIENT_OHHH);
            teamAnimation.dispatch({keeperTeam, AniEnum::IDLE_CHEER});
            teamAnimation.dispatch({kickerTeam, AniEnum::IDLE_SAD});
            keeper->entity.add<HasBallComponent>(GetBallEnum::ALLUDED);
            keeper->view.rotate(DirectionConstants::LEFT);
        }
        // The result is told on landing, while the shoot-out itself moves on only after
        // SHOOT_DONE_DELAY.
        shootDone.dispatch({kickerTeam, isGoal});
        juggler(JugglerType::ENGINE).delayCall(SHOOT_DONE_DELAY, [&shootOut] { shootOut.shootDone(); });
    };
    // The image leaves the spot only by the flight; for the board the ball lies on the cell that was aimed at.
    flight.launch(isGoal ? cellBehind(shot) : shot, landed, shootOut.shootPosition);

    // The kicker gives up the ball at the kick and not at the landing, so he is not its holder
    // during the flight.
    kicker->entity.remove<HasBallComponent>();
    const int facing = kicker->hexTransformation.directionByPoints(kicker->cell(), shot);
    kicker->view.playAnimation(AniEnum::KICK, facing, {}, AniEnum::IDLE);
    Sounds::sfx().playFx(SoundNames::KICK);
}

void ShootDonePenaltyShootOutCommand::execute() {
    MatchVO& matchVO = match.currentMatchVO;
    PenaltyScoreVO& score = shootOut.scoreVO;
    if (kick.shooterTeamId == matchVO.homeTeam.id) {
        score.addHomeResult(kick.success);
        // The match score grows by goals alone, whereas the shoot-out's list also takes a miss,
        // since its rules depend on the kicks taken.
        matchVO.scoreVO.home += kick.success ? 1 : 0;
    } else {
        score.addGuestResult(kick.success);
        matchVO.scoreVO.guest += kick.success ? 1 : 0;
    }

    // Just the early decision is handled here, and then no score change is told. A shoot-out that
    // ends with five kicks each or a later pair goes through the other branch.
    if (score.unCatchable())
        juggler(JugglerType::ENGINE).delayCall(RESULT_DELAY_WHEN_DECIDED_EARLY, [&showResult = showResult] {
            showResult.dispatch();
        });
    else
        penaltyScoreChanged.dispatch(score);
}

void ResetBallPenaltyShootOutCommand::execute() {
    // After a save the keeper holds the ball, and after normal play another player may, so it is
    // taken from everyone.
    for (PlayerNode* player : players.getAllPlayers())
        player->entity.remove<HasBallComponent>();

    BallNode& ball = *balls.getBall();
    ball.transformation.applyAutomatically = true;
    ball.view.show();
    ball.worldPosition.fromVector3D(toCube(PenaltyShootOutModel::BALL_POS));
}

} // namespace tormalo
