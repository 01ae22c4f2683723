/*
 * Ties the coming team choice to one start command and only then opens the selection, so that no
 * choice can arrive before its route.
 */
#include "game/gui/controller/MatchEntryCommands.h"

#include "game/gameplay/match/StartMatchCommands.h"
#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {
namespace {

// `mapOnce` lets the route serve a single selection. The switch has no default, so a compiler can
// warn when a new match type lacks its case.
void routeSelection(CommandMap& commands, MatchType type) {
    using enum MatchType;
    using Selected = TeamsSelectedSignal;
    switch (type) {
    case TYPE_ONE_PLAYER: return commands.mapOnce<Selected, StartOnePlayerMatchCommand>();
    case TYPE_TWO_PLAYER: return commands.mapOnce<Selected, StartTwoPlayerMatchCommand>();
    case TYPE_ONE_PLAYER_PENALTY: return commands.mapOnce<Selected, StartOnePlayerPenaltyShootOutCommand>();
    case TYPE_TWO_PLAYER_PENALTY: return commands.mapOnce<Selected, StartTwoPlayerPenaltyShootOutCommand>();
    case TYPE_AI_VS_AI: return commands.mapOnce<Selected, StartAiVsAiMatchCommand>();
    }
}

} // namespace

void OpenStartSingleMatchScreenCommand::execute() {
    // A selection that was left by its exit button leaves its route behind.
    commands.unmapAll<TeamsSelectedSignal>();
    // Has to follow the unmapping: someone who leaves a one-player selection and opens a
    // two-player one would otherwise start both matches with one choice.
    routeSelection(commands, request.matchType);
    showMenuScreen.dispatch({ScreenConstants::SELECT_TWO_PLAYER, {.matchType = request.matchType}});
}

} // namespace tormalo
