#include "game/gui/screennavigator/InitScreensCommand.h"

#include "base/application/App.h"
#include "game/gui/home/HomeScreenView.h"
#include "game/gui/menu/missions/MissionsMenuView.h"
#include "game/gui/menu/tournament/TournamentMenuView.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"

namespace tormalo {

void InitScreensCommand::execute() {
    using enum ScreenConstants;
    const auto container = std::make_shared<MenuScreenContainerView>();
    container->addScreen<HomeScreenView>(HOME);
    container->addScreen<TournamentScreen>(TOURNAMENT);
    container->addScreen<MissionsScreen>(MISSIONS);
    addToLayer.dispatch({LayerConstants::SCREENS, container});

    popupManager.shadeAlpha = 0.5;
    popupManager.scale = App::scaleFactor();
}

} // namespace tormalo
