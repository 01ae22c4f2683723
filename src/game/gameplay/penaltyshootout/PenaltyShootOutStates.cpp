/*
 * Plays the cycle of a kick: a state's entry starts or schedules its work, and an arrival or a
 * choice then calls `shootOut.changeState()` to go on. Two active teams are in play. The
 * shoot-out's own is the kicking side and stays the same for the whole kick, while the match's
 * passes to the keeper's side in the middle of it. The walk back moves the step and the kicking
 * side on as it is left, so whatever looks up the pair depends on running before or after that
 * exit.
 */
#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"

#include "base/application/AppJugglerCollection.h"
#include "base/engine/GameContainer.h"
#include "base/sound/Sounds.h"
#include "base/util/MathBase.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/field/FootballFieldModel.h"

namespace tormalo {
namespace {

constexpr double WALK_UP_DELAY = 0.5;
constexpr double TILES_DELAY = 0.2;
// Counted from the start of the walk back, as is the next walk-up, so the ball is laid down about
// 0.3 seconds after the next pair has set off.
constexpr double BALL_RESET_DELAY = 0.8;

CubePos toCube(OffsetCoord cell) {
    return Transformations::defaultHex().toCubePos(cell);
}

// The two figures of one kick. The cells are where they wait and return to, not where they stand
// for the kick.
struct Pair {
    PlayerNode& kicker;
    PlayerNode& keeper;
    OffsetCoord kickerCell;
    OffsetCoord keeperCell;
};

/// The kicker of the side that kicks now, with his waiting cell, and the keeper who faces him, with his corner.
Pair pairOf(const PenaltyShootOutModel& shootOut, const MatchVO& match) {
    // The match's active team would be wrong here: by the time of the walk back it is the keeper's
    // side.
    const bool isHomeKicking = shootOut.activeTeam() == match.homeTeam.id;
    const auto& kickers = isHomeKicking ? shootOut.homeTeam : shootOut.guestTeam;
    const auto& cells =
        isHomeKicking ? PenaltyShootOutModel::HOME_TEAM_POSITIONS : PenaltyShootOutModel::GUEST_TEAM_POSITIONS;
    // One index serves both lists, so that a kicker goes back to his own waiting cell. `at` throws
    // if the side has too few kickers for it.
    const std::size_t index = shootOut.shooterIndex();
    return {
        .kicker = *kickers.at(index),
        .keeper = *(isHomeKicking ? shootOut.guestTeamKeeper : shootOut.homeTeamKeeper),
        .kickerCell = cells.at(index),
        .keeperCell = isHomeKicking ? PenaltyShootOutModel::GUEST_TEAM_KEEPER_POSITION
                                    : PenaltyShootOutModel::HOME_TEAM_KEEPER_POSITION,
    };
}

// The choice states undo the two settings at different moments: the cutscene ends on entry, the
// selection lock only when a human's tiles are shown.
void lockBoard(UserInteractionModel& interaction) {
    interaction.playerSelectionLocked = true;
    interaction.setCutscene(true);
}

} // namespace

void givePlayerPenaltyCell(PlayerNode& player, OffsetCoord cell, const MatchVO& match) {
    player.team.side = match.getTeamById(player.team.id).side;
    // Has to follow the line above, as the depth is worked out from the new side.
    player.sortable.priority = sortValue(player.team.side);
    player.initialPosition.fromVector3D(toCube(cell));
}

void sendPlayerToPenaltyCell(PlayerNode& player, OffsetCoord cell, const MatchVO& match) {
    givePlayerPenaltyCell(player, cell, match);
    player.entity.add<FindLinePathComponent>(player.initialPosition);
}

void CloseGameBlockHeaderPenaltyShootOutState::enter() {
    clearLayer.dispatch(LayerConstants::GAME_BLOCK);
}

void MoveNextFormationPenaltyShootOutState::enter() {
    // The captures bind to the objects behind the state's reference members, not to the state
    // itself.
    juggler(JugglerType::ENGINE)
        .delayCall(lifetime, WALK_UP_DELAY, [&match = match, &shootOut = shootOut, &interaction = interaction] {
            const Pair pair = pairOf(shootOut, match.currentMatchVO);
            lockBoard(interaction);
            sendPlayerToPenaltyCell(pair.keeper, PenaltyShootOutModel::KEEPER_POSITION, match.currentMatchVO);
            sendPlayerToPenaltyCell(pair.kicker, PenaltyShootOutModel::SHOOTER_POSITION, match.currentMatchVO);
        });

    // Between two pairs of sudden death the bar's slots are emptied; the flag holds for this showing only.
    shootOut.scoreVO.setForceHideBalls(true);
    penaltyScoreChanged.dispatch(shootOut.scoreVO);
    shootOut.scoreVO.setForceHideBalls(false);
}

void SelectShooterPenaltyShootOutState::enter() {
    interaction.setCutscene(false);
    if (match.isAiTurn()) {
        // The computer's kick gets its whistle here; a human's comes with the tiles.
        Sounds::sfx().playFx(SoundNames::WHISTLE, SoundVolumes::WHISTLE);
        // The computer may choose within this call and so change the state while this entry is
        // still running. Nothing may follow that assumes the state is still current.
        aiTurn.dispatch();
        return;
    }
    juggler(JugglerType::ENGINE)
        .delayCall(lifetime, TILES_DELAY,
                   [&interaction = interaction, &showSelectedPlayer = showSelectedPlayer,
                    &showPossibleShoots = showPossibleShoots] {
                       showPossibleShoots.dispatch();
                       interaction.playerSelectionLocked = false;
                       showSelectedPlayer.dispatch(toCube(PenaltyShootOutModel::SHOOTER_POSITION));
                   });
}

void SelectKeeperPenaltyShootOutState::enter() {
    interaction.setCutscene(false);
    // Until the keeper's tiles show, a tap is still the kicker's, and two players share the screen.
    interaction.playerSelectionLocked = true;
    // Comes before the question whose turn it is, which has to be answered for the keeper's side.
    changeActiveTeam();
    if (match.isAiTurn()) {
        aiTurn.dispatch();
        return;
    }
    juggler(JugglerType::ENGINE)
        .delayCall(lifetime, TILES_DELAY,
                   [&interaction = interaction, &showSelectedPlayer = showSelectedPlayer,
                    &showPossibleJumps = showPossibleJumps] {
                       showPossibleJumps.dispatch();
                       interaction.playerSelectionLocked = false;
                       showSelectedPlayer.dispatch(toCube(PenaltyShootOutModel::KEEPER_POSITION));
                   });
}

void SelectKeeperPenaltyShootOutState::exit() {
    interaction.playerSelectionLocked = true;
    // The kicker's choice has no exit of its own, so when a human kicks against the computer, his
    // tiles are cleared here too.
    container.getLayer(EngineLayer::LAYER_STATUS_TILES)->removeChildren();
}

void MoveFormationBackPenaltyShootOutState::enter() {
    for (PlayerNode* player : players.getAllPlayers())
        if (!player->isKeeper())
            player->view.playAnimation(AniEnum::IDLE);

    // Looked up before the change of state below: its `exit` moves the step and the side on, and
    // the same call would then give the next pair.
    const Pair pair = pairOf(shootOut, match.currentMatchVO);
    // Taken off now and not with the ball's reset, so that the keeper doesn't walk back as its
    // holder.
    pair.keeper.entity.remove<HasBallComponent>();
    lockBoard(interaction);
    sendPlayerToPenaltyCell(pair.keeper, pair.keeperCell, match.currentMatchVO);
    sendPlayerToPenaltyCell(pair.kicker, pair.kickerCell, match.currentMatchVO);

    // Changes the state from within this state's own entry. `exit` runs at once, but the switch
    // keeps the object until the outermost change is over, so `resetBall` can still be read below.
    shootOut.changeState<MoveNextFormationPenaltyShootOutState>();
    juggler(JugglerType::ENGINE).delayCall(BALL_RESET_DELAY, [&resetBall = resetBall] { resetBall.dispatch(); });
}

void MoveFormationBackPenaltyShootOutState::exit() {
    // The step moves on before the side is announced, so that listeners find the new count. From
    // step 0 to 1 only the side changes and the pair stays 0; from 1 to 2 the pair becomes 1.
    shootOut.setCurrentAbsoluteStep(shootOut.currentAbsoluteStep() + 1);
    shootOut.setActiveTeam(match.currentMatchVO.getOppositeTeamById(shootOut.activeTeam()).id);
}

void MoveFinishedPenaltyShootCommand::execute() {
    // With no state named, the current one's `NextState` follows: after the walk-up, the kicker's
    // choice.
    if (engine.nodes<PlayerWithPathNode>().empty())
        shootOut.changeState();
}

void choosePenaltyGoalCell(PenaltyShootOutModel& shootOut, const MatchModel& match, const PlayerEntityModel& players) {
    // The field lists a goal under the side that attacks it, so `LEFT` gives the right-hand goal.
    const auto& goal = match.currentMatchVO.footballField->getGoalPosListForSide(SideEnum::LEFT);
    // The upper bound is the last index: three cells give 0 to 2.
    const CubePos cell = goal.at(MathBase::rand(0, static_cast<int>(goal.size()) - 1));
    if (players.getPlayerNodeFromActiveTeamWithBall())
        shootOut.shootPosition = cell;
    else
        shootOut.jumpPosition = cell;
    // Has to come after the cell is stored, because leaving the keeper's choice starts the kick at
    // once.
    shootOut.changeState();
}

} // namespace tormalo
