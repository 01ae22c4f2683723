#pragma once
/// The match's side of every walk: its speed, what the figure does on the way, and what the arrival means.

#include "base/engine/EngineSignals.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/game/AnimationSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"

namespace tormalo {

/// Sets a player walking as soon as he has a path, and has the path shown.
struct PlayerWithPathSystem {
    Engine& engine;
    const MatchModel& match;
    ClearAllIndicatorsSignal& clearAllIndicators;
    ShowPathSignal& showPath;
    Subscriptions subscriptions{};

    void initialize();

private:
    void onPath(PlayerWithPathNode& walker);
};

/// Two who shared a cell each go back to its middle as one of them leaves.
struct TweenPathStartFirstStepCommand {
    const TweenPathStepVO& step;
    const PlayerEntityModel& players;

    void execute();
};

/// Turns the walker and picks his animation. His last step also prepares what he will meet.
struct TweenPathStepReachedCommand {
    const TweenPathStepVO& step;
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    const UserInteractionModel& interaction;
    PreparePlayerGetsIntoClashSignal& prepareClash;

    void execute();

private:
    void prepareArrival(PlayerNode& walker);
    void animate(PlayerNode& walker);
};

/// Reads and removes the walk's markers, and reports the walk's end. The last to arrive also ends the selection lock
/// and the cutscene, except in a shoot-out, which sees to both itself.
struct PlayerReachedTargetSystem {
    Engine& engine;
    const BallEntityModel& balls;
    const MatchModel& match;
    UserInteractionModel& interaction;
    ClearSelectionSignal& clearSelection;
    ClearPathSignal& clearPath;
    ShowSelectablePlayerSignal& showSelectablePlayer;
    PlayerGetsIntoClashSignal& getsIntoClash;
    RotatePlayersToBallSignal& rotateToBall;
    PlayerActionSignal& playerAction;
    MoveFinishedSignal& moveFinished;
    NodeList<PlayerWithPathNode>& walkers = engine.nodes<PlayerWithPathNode>();
    Subscriptions subscriptions{};

    void initialize();

private:
    void onArrival(PlayerNode& player);
    void releaseBoard();
    void finishAttack(PlayerNode& attacker);
    void finishWalk(PlayerNode& player, PlayerActionEnum action);
};

} // namespace tormalo
