#pragma once
/// Turns requests into walks. The board walks the figure, and tells by his marker on arrival what the walk was.

#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"

namespace tormalo {

struct MovePlayerCommand {
    const MovePlayerVO& move;
    UserInteractionModel& interaction;
    ClearSelectablePlayerSignal& clearSelectablePlayer;
    PlayerActionSignal& playerAction;

    void execute();
};

struct AttackMovePlayerCommand {
    const AttackMovePlayerVO& attack;
    UserInteractionModel& interaction;
    ClearSelectablePlayerSignal& clearSelectablePlayer;
    PlayerActionSignal& playerAction;

    void execute();
};

/// Part of the action that led to the clash, so it is not counted.
struct BackstepMovePlayerCommand {
    const MovePlayerVO& move;
    PlayerActionSignal& playerAction;

    void execute();
};

} // namespace tormalo
