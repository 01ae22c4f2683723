/*
 * Registers the shared models of the match and ties each signal to the command that answers it.
 * Control runs through these pairs: a signal brings its data to a command, which changes a model
 * or an entity and often dispatches the next signal. A walk, for example, goes from
 * `MovePlayerSignal` to a report in `PlayerActionSignal`, and from its end to `EndTurnSignal` or
 * the clock check.
 */
#include "game/gameplay/config/GameplayConfig.h"

#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/clash/ClashCommands.h"
#include "game/gameplay/game/AnimationCommands.h"
#include "game/gameplay/game/MoveCommands.h"
#include "game/gameplay/game/TurnCommands.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchCommands.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/PeriodCommands.h"
#include "game/gameplay/message/MessageCommands.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/stars/StarsCommands.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gui/match/MatchSceneCommands.h"

namespace tormalo {

void GameplayConfig::configure() {
    injector.mapSingleton<FootballPlayerModel>();
    injector.mapSingleton<FootballTeamModel>();
    injector.mapSingleton<FormationModel>();
    injector.mapSingleton<FootballFieldModel>();
    injector.mapSingleton<IdGenerator>();
    injector.mapSingleton<MatchBuilder>();
    // One instance for all, because the commands talk through its state: `PlayerActionCommand`
    // sets `isActionRunning`, and `EndTurnCommand` reads it.
    injector.mapSingleton<MatchModel>();
    injector.mapSingleton<BoosterModel>();
    // Shared for the same reason: moves and clashes set its selection lock, and the change of the
    // active team asks it about cutscenes.
    injector.mapSingleton<UserInteractionModel>();

    // Turns
    commands.map<EndTurnSignal, EndTurnCommand>();
    // The meeting point of moves and clashes. Their commands report each stage here, and the
    // answer decides whether an action begins, goes on or ends.
    commands.map<PlayerActionSignal, PlayerActionCommand>();
    commands.map<ActiveTeamChangedSignal, ActiveTeamChangedCommand>();
    commands.map<ClearSelectionSignal, ClearSelectionCommand>();

    // Periods
    commands.map<ReturnToStartPositionsSignal, ReturnToStartPositionsCommand>();
    commands.map<SetToStartPositionsSignal, SetToStartPositionsCommand>();
    commands.map<CutsceneStateChangedSignal, CutsceneStateChangedCommand>();
    commands.map<ResetBallSignal, ResetBallCommand>();
    // Sent when an action or a turn has ended, before the computer is asked to act.
    commands.map<CheckTimeCountSignal, CheckTimeCountCommand>();
    commands.map<ChangeSidesSignal, ChangeSidesCommand>();
    commands.map<ChangeMatchStateSignal, ChangeMatchStateCommand>();

    // Actions
    commands.map<PreparePlayerGetsIntoClashSignal, PreparePlayerGetsIntoClashCommand>();
    // With the ball at stake, this command leads on to `ClashFinishedSignal` after a delay;
    // otherwise the move ends with it.
    commands.map<PlayerGetsIntoClashSignal, PlayerGetsIntoClashCommand>();
    commands.map<ClashFinishedSignal, ClashFinishedCommand>();
    commands.map<MovePlayerSignal, MovePlayerCommand>();
    commands.map<AttackMovePlayerSignal, AttackMovePlayerCommand>();
    // Carries the same `MovePlayerVO` as a plain move but needs a signal of its own, because a
    // backstep is not counted and does not set the selection lock.
    commands.map<BackstepMovePlayerSignal, BackstepMovePlayerCommand>();
    commands.map<TeamAnimationSignal, TeamAnimationCommand>();
    commands.map<RotatePlayersToBallSignal, RotatePlayersToBallCommand>();
    // The command is named after the stats it compares, the signal after the clash they foretell.
    commands.map<UpdateClashComparisonSignal, UpdateStatsComparisonCommand>();
    commands.map<ShowGameMessageSignal, ShowGameMessageCommand>();

    // The match as a whole
    commands.map<InitMatchSignal, InitMatchCommand>();
    commands.map<StartMatchSignal, StartMatchCommand>();
    commands.map<KickOffSignal, KickOffCommand>();
    commands.map<ShowResultSignal, ShowResultCommand>();
    commands.map<EndMatchSignal, EndMatchCommand>();
    commands.map<PauseGameSignal, PauseGameCommand>();
    commands.map<ResumeGameSignal, ResumeGameCommand>();
    commands.map<OpenMatchScreenSignal, OpenMatchScreenCommand>();
    commands.map<DestroyMatchScreenSignal, DestroyMatchScreenCommand>();

    // The star total, told to the counter after the backend has posted it
    injector.mapSingleton<StarsModel>();
    commands.map<SaveStarsStatisticSignal, SaveStarsStatisticCommand>();
}

} // namespace tormalo
