/*
 * Each command builds a new view and hands it to the same layer through a signal, keeping no
 * pointer itself; the two with a text read it through a reference, which must still be valid when
 * they run.
 */
#include "game/gui/match/MatchBannerCommands.h"

#include "game/gui/match/BoosterViews.h"
#include "game/gui/match/CutsceneScreenViews.h"

namespace tormalo {

void ShowKickOffScreenCommand::execute() {
    addToLayer.dispatch({LayerConstants::GAME_BLOCK, std::make_shared<KickOffScreenView>()});
}

void ShowStateChangeScreenCommand::execute() {
    addToLayer.dispatch({LayerConstants::GAME_BLOCK, std::make_shared<StateChangeScreenView>(stateText)});
}

void ShowGoalScreenCommand::execute() {
    addToLayer.dispatch({LayerConstants::GAME_BLOCK, std::make_shared<GoalScreenView>(result)});
}

void ShowSelectBoosterCommand::execute() {
    addToLayer.dispatch({LayerConstants::GAME_BLOCK, std::make_shared<SelectBoosterView>()});
}

} // namespace tormalo
