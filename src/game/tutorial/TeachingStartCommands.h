#pragma once
/// What each teaching does when its trainer texts are over: most light the player to pick and hint at what to do, the
/// three about failed kicks only let the game run on.
///
/// A teaching that finds nobody to light shows nothing and limits no tap; it stays active until its event comes.

#include "game/gameplay/ai/AiSituationAnalyzer.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

/// Of those who can reach the loose ball, the one farthest from the goal that his team attacks.
struct TutorialGetBallStartCommand {
    const AiSituationAnalyzer& analyzer;
    const MatchModel& match;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// One of those who can attack the opponent on the ball, drawn by lot.
struct TutorialGetBallWithClashStartCommand {
    const PlayerEntityModel& players;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// The keeper is selected already, so the team-mate whom he reaches farthest away is the target itself. In the last
/// unit of a half the kick would come too late to teach anything.
struct TutorialKeeperHasBallStartCommand {
    const AiSituationAnalyzer& analyzer;
    const MatchModel& match;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// The field player who can get nearest to the attacked goal.
struct TutorialMoveForwardStartCommand {
    const AiSituationAnalyzer& analyzer;
    const MatchModel& match;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// The ball's holder.
struct TutorialPassBallForwardStartCommand {
    const PlayerEntityModel& players;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// The ball's holder, if he can score.
struct TutorialShootOnGoalStartCommand {
    const AiSituationAnalyzer& analyzer;
    ShowPlayerSpotlightSignal& showPlayerSpotlight;
    ShowTutorialPanelSignal& showTutorialPanel;

    void execute();
};

/// The failed kick paused the game for the trainer; it runs on as he finishes.
template <const std::string_view& TEACHING>
struct TutorialFailedKickStartCommand {
    ResumeGameSignal& resumeGame;
    MarkTeachingCompleteSignal& markTeachingComplete;

    void execute() {
        resumeGame.dispatch();
        markTeachingComplete.dispatch(std::string(TEACHING));
    }
};

using TutorialInterceptionStartCommand = TutorialFailedKickStartCommand<TutorialTeachings::INTERCEPTION>;
using TutorialMissPassStartCommand = TutorialFailedKickStartCommand<TutorialTeachings::MISS_PASS>;
using TutorialSavedShotStartCommand = TutorialFailedKickStartCommand<TutorialTeachings::SAVED_SHOT>;

} // namespace tormalo
