/*
 * Ends a period once its time is used up and leads into the next period, a shoot-out or the
 * result. A new period changes the match state first and the sides second; the change of sides
 * locks the player selection, opens a cutscene, gives every player a new start cell and sends him
 * there. The lock and the cutscene outlast that command: they are lifted when nobody has to walk,
 * or by the last arrival. Play resumes from the end of the cutscene, not from here.
 */
#include "game/gameplay/match/PeriodCommands.h"

#include "base/engine/PathComponents.h"
#include "base/loca/Loca.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "game/gameplay/formation/FormationModel.h"

namespace tormalo {

namespace {

using enum MatchStateEnum;

constexpr std::array TIMED_PERIODS{REGULAR_FIRST, REGULAR_SECOND, EXTRA_FIRST, EXTRA_SECOND};

// False in a shoot-out and after the game is over, so neither counts as timed play.
bool isPlaying(const MatchModel& match) {
    return std::ranges::any_of(TIMED_PERIODS, [&](MatchStateEnum period) { return match.isInState(period); });
}

void standAtEase(PlayerNode& player) {
    player.view.playAnimation(AniEnum::IDLE, player.view.mirrorValue);
}

} // namespace

void CheckTimeCountCommand::execute() {
    if (match.isActionRunning || !match.isPeriodOver())
        return;
    const MatchVO& played = match.currentMatchVO;
    const bool hasExtraTime = played.unitsPerExtraTime > 0;
    // The state must be set by now, as an empty optional may not be dereferenced.
    switch (*played.matchState) {
    case REGULAR_FIRST: startPeriod(REGULAR_SECOND); break;
    case REGULAR_SECOND:
        // With extra time configured, 1:1 leads to EXTRA_FIRST and 2:1 straight to the result.
        // Without it, endPlay decides, so 1:1 can still go to penalties.
        if (!hasExtraTime)
            endPlay();
        else if (played.scoreVO.isTied())
            startPeriod(EXTRA_FIRST);
        else
            showResult.dispatch();
        break;
    case EXTRA_FIRST: startPeriod(EXTRA_SECOND); break;
    case EXTRA_SECOND: endPlay(); break;
    // The clock never ends a shoot-out.
    case PENALTY_SHOOT_OUT:
    case GAME_OVER: break;
    }
}

void CheckTimeCountCommand::startPeriod(MatchStateEnum period) {
    changeMatchState.dispatch(period);
    changeSides.dispatch();
    Sounds::sfx().playFx(SoundNames::WHISTLE_END, SoundVolumes::WHISTLE);
    showStateChangeScreen.dispatch(Loca::getString(locaID(period)));
}

void CheckTimeCountCommand::endPlay() {
    // 2:1 shows the result, and so does 1:1 without penaltyShootOut; only a level match that
    // allows penalties goes on.
    if (!match.currentMatchVO.scoreVO.isTied() || !match.currentMatchVO.penaltyShootOut) {
        showResult.dispatch();
        return;
    }
    // The shoot-out lines the teams up itself, on the sides they have.
    Sounds::sfx().playFx(SoundNames::WHISTLE_END, SoundVolumes::WHISTLE);
    changeMatchState.dispatch(PENALTY_SHOOT_OUT);
    configPenaltyShootOut.dispatch();
    preparePenaltyShootOut.dispatch();
    showStateChangeScreen.dispatch(Loca::getString(locaID(PENALTY_SHOOT_OUT)));
}

void ChangeMatchStateCommand::execute() {
    MatchVO& played = match.currentMatchVO;
    // Before the first change the optional is empty and equals no state, so that change always
    // passes.
    if (played.matchState == state)
        return;
    played.matchState = state;
    if (state == EXTRA_FIRST) {
        played.scoreVO.inExtra = true;
    } else if (state == PENALTY_SHOOT_OUT) {
        // EXTRA_SECOND keeps the mark set by EXTRA_FIRST; a shoot-out replaces it, so the two are
        // not set together.
        played.scoreVO.inExtra = false;
        played.scoreVO.onPenalties = true;
    }
    matchStateChanged.dispatch(state);
}

void ChangeSidesCommand::execute() {
    interaction.playerSelectionLocked = true;
    interaction.setCutscene(true);
    // Must come before the loop, which reads the sides from the current match.
    match.switchSides();
    match.setActionsMade(0);
    match.setActiveTeam(match.getKickoffTeam());

    for (PlayerNode* player : players.getAllPlayers()) {
        // Each player node has a side of its own that has to follow the match's team, along with
        // the mirroring and sorting derived from it.
        const FootballTeamVO& team = match.currentMatchVO.getTeamById(player->team.id);
        player->team.side = team.side;
        player->view.mirrorValue = mirrorValue(team.side);
        player->sortable.priority = sortValue(team.side);
        const OffsetCoord start = team.formation->getInitialPosition(player->player.formationPosition, team.side);
        // The walk back compares each cell with this position, so it is set for everybody before
        // that signal goes out.
        player->initialPosition.fromVector3D(player->hexTransformation.toCubePos(start));
    }

    resetBall.dispatch();
    returnToStartPositions.dispatch();
}

void ResetBallCommand::execute() {
    for (PlayerNode* player : players.getAllPlayers())
        player->entity.remove<HasBallComponent>();
    BallNode& ball = *balls.getBall();
    ball.transformation.applyAutomatically = true;
    ball.view.show();
    ball.worldPosition.fromVector3D(ball.initialPositionComponent);
}

void ReturnToStartPositionsCommand::execute() {
    bool isAnyoneWalking = false;
    for (PlayerNode* player : players.getAllPlayers()) {
        // Only a player off his start cell gets a path.
        if (player->cell() != player->initialPosition) {
            player->entity.add<FindLinePathComponent>(player->initialPosition);
            isAnyoneWalking = true;
        } else {
            standAtEase(*player);
        }
    }
    // During a shoot-out the selection stays locked and the cutscene open, even if everybody is
    // already in place.
    if (!isAnyoneWalking && !match.isInState(PENALTY_SHOOT_OUT)) {
        interaction.playerSelectionLocked = false;
        interaction.setCutscene(false);
    }
}

void SetToStartPositionsCommand::execute() {
    for (PlayerNode* player : players.getAllPlayers()) {
        // Puts the player there directly, without a path to walk.
        player->worldPosition.fromVector3D(player->initialPosition);
        standAtEase(*player);
    }
}

void CutsceneStateChangedCommand::execute() {
    if (isCutscene || !isPlaying(match))
        return;
    Sounds::sfx().playFx(SoundNames::WHISTLE, SoundVolumes::WHISTLE);
    // Both signals go out whichever side is active.
    showSelectablePlayer.dispatch();
    aiTurn.dispatch();
}

} // namespace tormalo
