/*
 * Registers the screens under their ids and hands their container to the screen layer. Registering
 * stores a factory and builds no screen; that happens when one is requested. An id left out here
 * makes the container throw std::logic_error on such a request, so a new screen needs its line in
 * this list.
 */
#include "game/gui/screennavigator/InitScreensCommand.h"

#include "base/application/App.h"
#include "game/gui/historyMode/HistoryModeDetailScreenView.h"
#include "game/gui/historyMode/HistoryModeScreenView.h"
#include "game/gui/home/HomeScreenView.h"
#include "game/gui/match/MatchScreenView.h"
#include "game/gui/menu/leaderboard/LeaderboardMenuView.h"
#include "game/gui/menu/missions/MissionsMenuView.h"
#include "game/gui/menu/teamSelection/TeamSelectionViews.h"
#include "game/gui/menu/tournament/TournamentMenuView.h"
#include "game/gui/result/ResultScreenView.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"
#include "game/gui/tutorial/TutorialIntroductionScreenView.h"

namespace tormalo {

void InitScreensCommand::execute() {
    using enum ScreenConstants;
    const auto container = std::make_shared<MenuScreenContainerView>();
    container->addScreen<HomeScreenView>(HOME);
    container->addScreen<MatchScreenView>(MATCH);
    container->addScreen<ResultScreenView>(MATCH_RESULT);
    container->addScreen<HistoryModeScreenView>(HISTORY_MODE);
    container->addScreen<HistoryModeDetailScreenView>(HISTORY_MODE_DETAIL);
    // This type wraps a cached menu: the screen around it is new at each showing, while the menu
    // inside is reused.
    container->addScreen<TournamentScreen>(TOURNAMENT);
    container->addScreen<MissionsScreen>(MISSIONS);
    container->addScreen<SelectOnePlayerScreen>(SELECT_ONE_PLAYER);
    container->addScreen<SelectTwoPlayerScreen>(SELECT_TWO_PLAYER);
    container->addScreen<TutorialIntroductionScreenView>(TUTORIAL_INTRODUCTION);
    container->addScreen<LeaderboardScreen>(LEADERBOARD);
    // Handed over after the registrations, so the container is complete once others can reach it.
    // It stays invisible until its first screen is shown.
    addToLayer.dispatch({LayerConstants::SCREENS, container});

    popupManager.shadeAlpha = 0.5;
    popupManager.setScale(App::scaleFactor());
}

} // namespace tormalo
