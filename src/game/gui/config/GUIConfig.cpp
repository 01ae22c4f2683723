/*
 * Registers what the interface reacts with: shared models in the injector, commands for the
 * signals that open or hide something, and mediators for view types. These lines only record
 * pairs; a command runs when its signal is dispatched, and a mediator comes with its view. Routes
 * that hold just for a while are not kept here: the start of a chosen match and the walk on the
 * saga map are mapped by the commands that open those screens.
 */
#include "game/gui/config/GUIConfig.h"

#include "base/ui/PanelCommands.h"
#include "game/gui/blocker/UiBlocker.h"
#include "game/gui/controller/MatchEntryCommands.h"
#include "game/gui/historyMode/HistoryModeDetailScreenView.h"
#include "game/gui/historyMode/HistoryModePopups.h"
#include "game/gui/historyMode/HistoryModeScreenView.h"
#include "game/gui/home/HomeScreenView.h"
#include "game/gui/match/BoosterViews.h"
#include "game/gui/match/CutsceneScreenViews.h"
#include "game/gui/match/MatchBannerCommands.h"
#include "game/gui/match/MatchHudBars.h"
#include "game/gui/match/MatchScreenView.h"
#include "game/gui/match/MissionAchievedView.h"
#include "game/gui/match/PenaltyShootOutBarView.h"
#include "game/gui/menu/crossPromo/CrossPromoPopupView.h"
#include "game/gui/menu/leaderboard/LeaderboardMenuView.h"
#include "game/gui/menu/missions/MissionsMenuView.h"
#include "game/gui/menu/options/OptionsPopupView.h"
#include "game/gui/menu/pause/PauseMenuView.h"
#include "game/gui/menu/popup/MessagePopups.h"
#include "game/gui/menu/popup/SavesLostPopup.h"
#include "game/gui/menu/rateMe/RateMePopupView.h"
#include "game/gui/menu/teamSelection/PickerViews.h"
#include "game/gui/menu/teamSelection/TeamSelectionViews.h"
#include "game/gui/menu/tournament/TournamentMenuView.h"
#include "game/gui/menu/tournament/TournamentTableView.h"
#include "game/gui/result/ResultScreenView.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"
#include "game/gui/screennavigator/MenuScreenOverlayView.h"
#include "game/gui/screennavigator/StarCounterView.h"
#include "game/gui/tutorial/TutorialIntroductionScreenView.h"

namespace tormalo {

void GUIConfig::configure() {
    // One shared instance, so everyone who has it injected works with the same factory.
    injector.mapSingleton<TeamFigureFactory>();

    commands.map<HideUiBlockerSignal, HideUiBlockerCommand>();
    commands.map<ShowUiBlockerSignal, ShowUiBlockerCommand>();
    commands.map<ShowPopupSignal, ShowPopupCommand>();
    // The signal carries the match type, from which the command picks what `TeamsSelectedSignal`
    // will start. A mapping of `TeamsSelectedSignal` added in this function would be lost the
    // first time this command runs, because it unmaps everything from that signal.
    commands.map<OpenStartSingleMatchScreenSignal, OpenStartSingleMatchScreenCommand>();
    commands.map<ShowKickOffScreenSignal, ShowKickOffScreenCommand>();
    commands.map<ShowStateChangeScreenSignal, ShowStateChangeScreenCommand>();
    commands.map<ShowGoalScreenSignal, ShowGoalScreenCommand>();
    commands.map<ShowSelectBoosterSignal, ShowSelectBoosterCommand>();
    commands.map<ShowRateMePopupSignal, ShowRateMePopupCommand>();
    // A singleton, so that what it holds lasts from one run of a command to the next.
    injector.mapSingleton<CrossPromoModel>();
    // This signal gets three commands, here and below, so each showing of a menu screen runs them
    // all. That includes showings that come from other commands, such as the team selection of a
    // single match or the map of a history event. A command mapped to it must therefore cope with
    // being run again and again.
    commands.map<ShowMenuScreenSignal, ShowCrossPromoPopupCommand>();
    injector.mapSingleton<SavesLostModel>();
    commands.map<ShowMenuScreenSignal, ShowSavesLostPopupCommand>();
    commands.map<ShowMenuScreenSignal, ShowSavesDamagedPopupCommand>();

    // Popups
    mediators.map<OkPopupView, OkPopupMediator>();
    mediators.map<YesNoPopupView, YesNoPopupMediator>();
    // The next-match button of a history event leads to this popup, which is made with the event
    // and the id of its next game.
    mediators.map<StartMatchPopupView, StartMatchPopupMediator>();
    mediators.map<EndMatchPopupView, EndMatchPopupMediator>();
    mediators.map<OptionsPopupView, OptionsPopupMediator>();
    mediators.map<RateMePopupView, RateMePopupMediator>();
    mediators.map<CrossPromoPopupView, CrossPromoPopupMediator>();

    // Screens
    mediators.map<MenuScreenContainerView, MenuScreenContainerMediator>();
    mediators.map<MenuScreenOverlayView, MenuScreenOverlayMediator>();
    mediators.map<StarCounterView, StarCounterMediator>();
    mediators.map<TileHotseatModeView, TileHotseatModeMediator>();
    mediators.map<TileHistoryModeView, TileHistoryModeMediator>();
    mediators.map<TileTrainingModeView, TileTrainingModeMediator>();
    mediators.map<MatchScreenView, MatchScreenMediator>();
    mediators.map<MatchTopBarView, MatchTopBarMediator>();
    mediators.map<MatchBottomBarPlayerDetailView, MatchBottomBarPlayerDetailMediator>();
    mediators.map<MissionAchievedView, MissionAchievedMediator>();
    mediators.map<PenaltyShootOutBarView, PenaltyShootOutBarMediator>();
    mediators.map<KickOffScreenView, KickOffScreenMediator>();
    mediators.map<StateChangeScreenView, StateChangeScreenMediator>();
    mediators.map<GoalScreenView, GoalScreenMediator>();
    mediators.map<ResultScreenView, ResultScreenMediator>();
    mediators.map<SelectBoosterView, SelectBoosterMediator>();
    mediators.map<HistoryModeScreenView, HistoryModeScreenMediator>();
    // This mediator does more than answer taps: when it ends, it dispatches the signal that clears
    // the saga map from the engine and unmaps the walking commands. Without this pair the
    // next-match button would do nothing, and the map would outlast its screen.
    mediators.map<HistoryModeDetailScreenView, HistoryModeDetailScreenMediator>();
    mediators.map<TutorialIntroductionScreenView, TutorialIntroductionScreenMediator>();

    // Menus
    mediators.map<PauseMenuView, PauseMenuMediator>();
    mediators.map<CountrySelectionView, CountrySelectionMediator>();
    mediators.map<FormationSelectionView, FormationSelectionMediator>();
    mediators.map<TeamSelectionOnePlayerView, TeamSelectionOnePlayerMediator>();
    mediators.map<TeamSelectionTwoPlayerView, TeamSelectionTwoPlayerMediator>();
    mediators.map<TournamentMenuView, TournamentMenuMediator>();
    mediators.map<TournamentTableView, TournamentTableMediator>();
    mediators.map<MissionsMenuView, MissionsMenuMediator>();
    mediators.map<LeaderboardMenuView, LeaderboardMenuMediator>();
}

} // namespace tormalo
