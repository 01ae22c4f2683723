#pragma once
/// The board's reactions to the markers on a player. Each runs inside the change of the marker; none works on the tick.

#include "game/engine/BallEntityModel.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"

namespace tormalo {

/// Lays a tile under a selectable player, and marks him as useful if he can get at the ball. The tile does not go with
/// the marker: the indicator commands remove it.
struct PlayerSelectableSystem {
    Engine& engine;
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    const MoveRulesModel& moveRules;
    GameEntityCreator& creator;
    Subscriptions subscriptions{};

    void initialize();

private:
    void onSelectable(PlayerNode& player);
    bool canFetchBall(const PlayerNode& player) const;
};

/// Gives the selected player a fresh list of the cells that he may walk or kick to, and has it shown. The list stays on
/// him when he is deselected.
struct PlayerSelectedSystem {
    Engine& engine;
    const MoveRulesModel& moveRules;
    const ShootRulesModel& shootRules;
    ClearAllIndicatorsSignal& clearAllIndicators;
    ShowSelectedPlayerSignal& showSelectedPlayer;
    ShowPossibleMovesSignal& showPossibleMoves;
    ShowPossibleShotsSignal& showPossibleShots;
    PlayerSelectedSignal& playerSelected;
    PlayerDeselectedSignal& playerDeselected;
    Subscriptions subscriptions{};

    void initialize();

private:
    void onSelected(PlayerNode& player);
    void onDeselected();
};

/// A useful field player calls for attention.
struct PlayerIsUsefulSystem {
    Engine& engine;
    Subscriptions subscriptions{};

    void initialize();
};

/// Hands the ball's picture over to its holder's figure, and ends the turn when he belongs to the other side.
struct PlayerHasBallSystem {
    Engine& engine;
    const BallEntityModel& balls;
    const MatchModel& match;
    PlayerGotBallSignal& playerGotBall;
    EndTurnSignal& endTurn;
    Subscriptions subscriptions{};

    void initialize();

private:
    void onGotBall(PlayerNode& holder);
};

} // namespace tormalo
