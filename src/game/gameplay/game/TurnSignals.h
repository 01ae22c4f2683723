#pragma once
/// How actions are reported and turns pass.

#include "framework/context/Signal.h"
#include "framework/entities/Node.h"
#include "game/gameplay/team/FootballTeamModel.h"

namespace tormalo {

struct PlayerNode;

/// Every action is reported at its start and at its end.
enum class PlayerActionEnum {
    MOVE,
    MOVE_FINISHED, ///< Also ends an attack move onto an opponent without the ball.
    ATTACK_MOVE,
    ATTACK_MOVE_FINISHED, ///< The clash begins.
    CLASH_FINISHED_ATTACKER,
    CLASH_FINISHED_DEFENDER,
    MOVE_BACKSTEP,
    MOVE_BACKSTEP_FINISHED, ///< Ends the action that led to the clash.
    SHOOT,
    SHOOT_FINISHED,
    SHOOT_IN_GOAL_FINISHED,
    SHOOT_TO_CLASH_FINISHED, ///< The ball came down on two opponents, who now clash for it.
    KEEPER_DEFENCE_FINISHED,
    MOVE_POSITION_CHANGE, ///< The end of a walk that is no action, such as the one back to the start cells.
};

struct PlayerActionVO {
    PlayerActionEnum action;
    Handle<PlayerNode> playerNode;
};
struct PlayerActionSignal : Signal<PlayerActionVO> {};

/// Passes the turn to the other team, each time it is sent.
struct EndTurnSignal : Signal<> {};

/// Carries a copy of the team whose turn has begun.
struct ActiveTeamChangedSignal : Signal<FootballTeamVO> {};

struct ActionsInTurnChangedVO {
    int actions;
    OriginEnum origin;
};
struct ActionsInTurnChangedSignal : Signal<ActionsInTurnChangedVO> {};

struct TimeCountChangedSignal : Signal<int> {};

struct ClearSelectionSignal : Signal<> {};
struct PlayerSelectedSignal : Signal<Handle<PlayerNode>> {};
struct PlayerDeselectedSignal : Signal<> {};
struct PlayerGotBallSignal : Signal<> {};

} // namespace tormalo
