#pragma once
/// Counts actions and time, and decides after each action who plays on.

#include "game/engine/BoardNodes.h"
#include "game/gameplay/ai/AiSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

/// An action counts when it starts. What comes next is decided only when all that follows from it is over.
struct PlayerActionCommand {
    const PlayerActionVO& report;
    MatchModel& match;
    const RulesModel& rules;
    EndTurnSignal& endTurn;
    CheckTimeCountSignal& checkTimeCount;
    AiTurnSignal& aiTurn;

    void execute();

private:
    void beginAction();
    void finishAction(bool forfeitsTurn = false);
};

/// Passes the turn. When the ball changes hands in the middle of an action, play goes on once that action is over.
struct EndTurnCommand {
    MatchModel& match;
    const RulesModel& rules;
    CheckTimeCountSignal& checkTimeCount;
    AiTurnSignal& aiTurn;

    void execute();
};

/// Offers the new team's players, unless a cutscene runs: then its end does.
struct ActiveTeamChangedCommand {
    const UserInteractionModel& interaction;
    ClearUsefulPlayerSignal& clearUsefulPlayer;
    ClearAllIndicatorsSignal& clearAllIndicators;
    ClearSelectionSignal& clearSelection;
    ShowSelectablePlayerSignal& showSelectablePlayer;

    void execute();
};

struct ClearSelectionCommand {
    Engine& engine;

    void execute();
};

} // namespace tormalo
