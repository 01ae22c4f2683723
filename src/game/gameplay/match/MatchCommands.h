#pragma once
/// A match from its record to its end: set-up, kick-off, final whistle, end, and the pause in between.

#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineSignals.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/ai/AiSignals.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/game/AnimationSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutSignals.h"
#include "game/gameplay/stars/StarsSignals.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "game/gui/match/MatchSceneSignals.h"
#include "game/gui/menu/rateMe/RateMeSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "game/tracking/GameTrackingSignals.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

/// Makes the record the current match and opens its screen, which builds the board. A match that is only a shoot-out
/// is handed over to it here, once its board stands.
struct InitMatchCommand {
    const MatchVO& matchVO;
    MatchModel& match;
    SessionStatsModel& sessionStats;
    OpenMatchScreenSignal& openMatchScreen;
    ConfigPenaltyShootOutSignal& configPenaltyShootOut;
    PreparePenaltyShootOutSignal& preparePenaltyShootOut;
    SaveSessionStatsSignal& saveSessionStats;

    void execute();
};

/// Builds the board at 0:0 and shows the opening banner. Nobody may tap before the kick-off.
struct StartMatchCommand {
    const MatchVO& matchVO;
    MatchModel& match;
    ApplicationModel& application;
    UserInteractionModel& interaction;
    CreateMatchBoardSignal& createMatchBoard;
    ScoreChangedSignal& scoreChanged;
    ShowKickOffScreenSignal& showKickOffScreen;
    ShowStateChangeScreenSignal& showStateChangeScreen;

    void execute();
};

/// Play begins, once a match, when the kick-off banner has gone.
struct KickOffCommand {
    MatchModel& match;
    UserInteractionModel& interaction;
    ChangeMatchStateSignal& changeMatchState;
    AiTurnSignal& aiTurn;

    void execute();
};

/// The final whistle, which only the first call blows, and with it the result is saved. The result screen follows three
/// seconds later, also in a pause.
struct ShowResultCommand {
    MatchModel& match;
    const ApplicationModel& application;
    ChangeMatchStateSignal& changeMatchState;
    MatchDecidedSignal& matchDecided;
    ClearAllIndicatorsSignal& clearAllIndicators;
    TeamAnimationSignal& teamAnimation;
    ResumeGameSignal& resumeGame;
    EndMatchSignal& endMatch;
    ShowMenuScreenSignal& showMenuScreen;

    void execute();

private:
    void cheer(const FootballTeamVO& winner, const FootballTeamVO& loser);
};

/// Closes the board and hands over to the game mode. Only the first end of a match counts: it also drops whatever the
/// match still had waiting. A regular end that nobody decided before decides the match first, and a match that was
/// decided ends regularly even when it is left by the pause menu.
struct EndMatchCommand {
    const EndMatchVO& end;
    MatchModel& match;
    BoosterModel& boosters;
    MatchDecidedSignal& matchDecided;
    DestroyMatchScreenSignal& destroyMatchScreen;
    EndHistoryMatchSignal& endHistoryMatch;
    EndTournamentMatchSignal& endTournamentMatch;
    TutorialEndMatchSignal& tutorialEndMatch;
    ShowMenuScreenSignal& showMenuScreen;
    ShowRateMePopupSignal& showRateMePopup;
    TrackMatchEndSignal& trackMatchEnd;
    SaveStarsStatisticSignal& saveStarsStatistic;

    void execute();
};

/// Stops all that moves on the board. Menus, banners and the wait for the result go on.
struct PauseGameCommand {
    ApplicationModel& application;
    PauseEngineSignal& pauseEngine;

    void execute();
};

struct ResumeGameCommand {
    ApplicationModel& application;
    ResumeEngineSignal& resumeEngine;

    void execute();
};

} // namespace tormalo
