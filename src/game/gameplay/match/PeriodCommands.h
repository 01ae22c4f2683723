#pragma once
/// The match clock's periods: when one is over, the next, the change of sides and the walk back to the start cells.

#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/ai/AiSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutSignals.h"
#include "game/gui/match/MatchSceneSignals.h"

namespace tormalo {

/// Moves the match on when the period being played has used up its time. Nothing ends while an action is under way:
/// its end asks again.
struct CheckTimeCountCommand {
    const MatchModel& match;
    ChangeMatchStateSignal& changeMatchState;
    ChangeSidesSignal& changeSides;
    ShowResultSignal& showResult;
    ConfigPenaltyShootOutSignal& configPenaltyShootOut;
    PreparePenaltyShootOutSignal& preparePenaltyShootOut;
    ShowStateChangeScreenSignal& showStateChangeScreen;

    void execute();

private:
    void startPeriod(MatchStateEnum period);
    /// The end of regular or extra time: a level match goes to penalties if it may.
    void endPlay();
};

/// Announces a real change only. Extra time and penalties each mark the score.
struct ChangeMatchStateCommand {
    const MatchStateEnum& state;
    MatchModel& match;
    MatchStateChangedSignal& matchStateChanged;

    void execute();
};

/// The teams swap halves, and whoever kicks off the new period begins once everybody has walked back.
struct ChangeSidesCommand {
    MatchModel& match;
    UserInteractionModel& interaction;
    const PlayerEntityModel& players;
    ResetBallSignal& resetBall;
    ReturnToStartPositionsSignal& returnToStartPositions;

    void execute();
};

struct ResetBallCommand {
    const PlayerEntityModel& players;
    const BallEntityModel& balls;

    void execute();
};

/// Whoever is away from his start cell walks there. If nobody has to, the cutscene ends at once, as the last arrival
/// would have ended it.
struct ReturnToStartPositionsCommand {
    const MatchModel& match;
    const PlayerEntityModel& players;
    UserInteractionModel& interaction;

    void execute();
};

struct SetToStartPositionsCommand {
    const PlayerEntityModel& players;

    void execute();
};

/// The end of a cutscene in regular play: the whistle, and the active side plays on.
struct CutsceneStateChangedCommand {
    const bool& isCutscene;
    const MatchModel& match;
    ShowSelectablePlayerSignal& showSelectablePlayer;
    AiTurnSignal& aiTurn;

    void execute();
};

} // namespace tormalo
