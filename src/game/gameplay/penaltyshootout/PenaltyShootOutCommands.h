#pragma once
/// The shoot-out's commands, in the order in which they happen: the swap of the match's input and reactions, the
/// line-up, and the parts of each kick that are seen.

#include "base/engine/EngineSignals.h"
#include "base/engine/GameContainer.h"
#include "framework/context/CommandMap.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/game/AnimationSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"
#include "game/gameplay/shoot/BallFlight.h"

namespace tormalo {

/// Until the match screen closes, the board's requests to clear its marks do nothing, the end of a cutscene no longer
/// resumes play, and taps go to the shoot-out. The board is cleared of its marks first, so that the shoot-out begins on
/// a clean pitch.
struct ConfigPenaltyShootOutCommand {
    CommandMap& commands;
    Engine& engine;
    ClearAllIndicatorsSignal& clearAllIndicators;

    void execute();
};

/// Takes the swap back. The match screen's next opening maps the match's own commands again.
void unmapPenaltyShootOutCommands(CommandMap& commands);

/// Both teams now defend the right-hand goal. The field players line up in their order of kicking, the keepers go to
/// the corners beside the goal and the ball onto the spot; the first pair walks up when everybody is in place.
struct PreparePenaltyShootOutCommand {
    Engine& engine;
    ReturnToStartPositionsSignal& returnToStartPositions;
    SetToStartPositionsSignal& setToStartPositions;
    RotatePlayersToBallSignal& rotatePlayersToBall;
    UserInteractionModel& interaction;
    const PlayerEntityModel& players;
    MatchModel& match;
    PenaltyShootOutModel& shootOut;
    ResetBallPenaltyShootOutSignal& resetBall;
    PenaltyScoreChangedSignal& penaltyScoreChanged;

    void execute();

private:
    void lineUp(int teamId, std::vector<Handle<PlayerNode>>& kickers, Handle<PlayerNode>& keeper);
};

/// Offers the three goal cells to a human kicker, with a whistle.
struct ShowPossibleShootsPenaltyShootOutCommand {
    GameEntityCreator& creator;
    RemoveNodesSignal& removeNodes;
    const MatchModel& match;

    void execute();
};

/// Offers the three goal cells to a human keeper, in place of the kicker's.
struct ShowPossibleJumpsPenaltyShootOutCommand {
    GameEntityCreator& creator;
    RemoveNodesSignal& removeNodes;
    const MatchModel& match;
    GameContainer& container;

    void execute();
};

/// The kick, the keeper's dive and the ball's flight. Two choices alone decide it: a goal unless the keeper dives to
/// the cell that the kicker aims at.
struct ShootPenaltyShootOutCommand {
    const PlayerEntityModel& players;
    const BallFlight& flight;
    PenaltyShootOutModel& shootOut;
    ShootDonePenaltyShootOutSignal& shootDone;
    TeamAnimationSignal& teamAnimation;

    void execute();
};

/// Counts the kick in the shoot-out and, for a goal, in the match's score. The bar shows it, unless it has decided the
/// shoot-out before five kicks each: then the result follows a second later.
struct ShootDonePenaltyShootOutCommand {
    const ShootDonePenaltyShootOutVO& kick;
    MatchModel& match;
    PenaltyShootOutModel& shootOut;
    PenaltyScoreChangedSignal& penaltyScoreChanged;
    ShowResultSignal& showResult;

    void execute();
};

struct ResetBallPenaltyShootOutCommand {
    const BallEntityModel& balls;
    const PlayerEntityModel& players;

    void execute();
};

} // namespace tormalo
