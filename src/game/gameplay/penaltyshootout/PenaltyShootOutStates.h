#pragma once
/// The cycle of one kick: the pair walks up, the kicker's side and the keeper's side choose, the kick, the walk back.
///
/// A human chooses by tapping a free goal cell, which the shoot-out's tap system hands to the current state; the
/// computer chooses at once when a state asks it to. Every delay runs on the engine's clock. What a choice state
/// schedules is dropped when the state is left, so that a quick choice leaves nothing behind; the walk back's ball
/// reset is meant to outlive its state.

#include "base/engine/GameContainer.h"
#include "base/layer/LayerSignals.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/ai/AiSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"

namespace tormalo {

/// Puts the player's start cell there, with his team's side and depth. He does not move yet.
void givePlayerPenaltyCell(PlayerNode& player, OffsetCoord cell, const MatchVO& match);

/// As `givePlayerPenaltyCell`, and has him walk there on a straight line.
void sendPlayerToPenaltyCell(PlayerNode& player, OffsetCoord cell, const MatchVO& match);

struct MoveNextFormationPenaltyShootOutState;
struct SelectShooterPenaltyShootOutState;
struct SelectKeeperPenaltyShootOutState;
struct ShootPenaltyShootOutState;

/// Takes the shoot-out's header away; only the first change of a shoot-out passes here, and goes on at once.
struct CloseGameBlockHeaderPenaltyShootOutState {
    ClearLayerSignal& clearLayer;

    using NextState = MoveNextFormationPenaltyShootOutState;

    void enter();
};

/// The next kicker and the keeper who faces him walk up, half a second after the bar has shown the coming kick.
struct MoveNextFormationPenaltyShootOutState {
    const MatchModel& match;
    PenaltyShootOutModel& shootOut;
    UserInteractionModel& interaction;
    PenaltyScoreChangedSignal& penaltyScoreChanged;
    /// What the entry schedules ends with the state.
    Lifetime lifetime{};

    using NextState = SelectShooterPenaltyShootOutState;

    void enter();
};

/// The kicker's side picks the goal cell to aim at.
struct SelectShooterPenaltyShootOutState {
    const MatchModel& match;
    PenaltyShootOutModel& shootOut;
    UserInteractionModel& interaction;
    AiTurnSignal& aiTurn;
    ShowSelectedPlayerSignal& showSelectedPlayer;
    ShowPossibleShootsPenaltyShootOutSignal& showPossibleShoots;
    /// What the entry schedules ends with the state.
    Lifetime lifetime{};

    using NextState = SelectKeeperPenaltyShootOutState;

    void enter();
    void saveClickedGoalTile(CubePos position) { shootOut.shootPosition = position; }
};

/// The keeper's side becomes the match's active side, and picks the goal cell to dive to.
struct SelectKeeperPenaltyShootOutState {
    MatchModel& match;
    PenaltyShootOutModel& shootOut;
    UserInteractionModel& interaction;
    AiTurnSignal& aiTurn;
    ShowSelectedPlayerSignal& showSelectedPlayer;
    ShowPossibleJumpsPenaltyShootOutSignal& showPossibleJumps;
    GameContainer& container;
    /// What the entry schedules ends with the state.
    Lifetime lifetime{};

    using NextState = ShootPenaltyShootOutState;

    void enter();
    /// Locks the board and takes the goal tiles and the marks away.
    void exit();
    void saveClickedGoalTile(CubePos position) { shootOut.jumpPosition = position; }

private:
    void changeActiveTeam() { match.setActiveTeam(match.getNextTeam()); }
};

/// The kick. It is left only by the walk back, or not at all once the shoot-out is decided.
struct ShootPenaltyShootOutState {
    ShootPenaltyShootOutSignal& shoot;

    void enter() { shoot.dispatch(); }
};

/// The last kicker and keeper walk back, and the next pair is called up at once.
struct MoveFormationBackPenaltyShootOutState {
    const MatchModel& match;
    const PlayerEntityModel& players;
    PenaltyShootOutModel& shootOut;
    UserInteractionModel& interaction;
    ResetBallPenaltyShootOutSignal& resetBall;

    void enter();
    /// The other side kicks next.
    void exit();
};

/// The computer's choice, for whichever side is the match's active side: a goal cell at random, taken at once. The side
/// whose player holds the ball kicks; the other keeps.
void choosePenaltyGoalCell(PenaltyShootOutModel& shootOut, const MatchModel& match, const PlayerEntityModel& players);

/// Moves the shoot-out on when the last of those who walk has arrived.
struct MoveFinishedPenaltyShootCommand {
    Engine& engine;
    PenaltyShootOutModel& shootOut;

    void execute();
};

} // namespace tormalo
