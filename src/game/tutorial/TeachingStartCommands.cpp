/*
 * Picks the player a tutorial hint is about, one command for each teaching. The commands differ in
 * how they choose from the match state, and then meet in highlight, which puts the spotlight on
 * the player and opens the panel with the text. Where the situation offers no fitting player, they
 * end without showing anything.
 */
#include "game/tutorial/TeachingStartCommands.h"

#include "base/loca/Loca.h"
#include "base/util/MathBase.h"
#include "game/gameplay/ai/AiSortHelper.h"
#include "game/gameplay/field/FootballFieldModel.h"

namespace tormalo {
namespace {

using namespace TutorialTeachings;

/// The middle one of the three cells of a goal.
constexpr std::size_t GOAL_MIDDLE = 1;

// Accepts null, so callers can pass a search result straight in. Spotlight and panel appear
// together or not at all; the text is the teaching's hint 0.
void highlight(PlayerNode* player, std::string_view teaching, ShowPlayerSpotlightSignal& showPlayerSpotlight,
               ShowTutorialPanelSignal& showTutorialPanel) {
    if (!player)
        return;
    showPlayerSpotlight.dispatch(player);
    showTutorialPanel.dispatch({Loca::getString(hintKey(teaching, 0))});
}

} // namespace

void TutorialGetBallStartCommand::execute() {
    const FootballTeamVO* team = match.activeTeam();
    if (!team)
        return;
    PlayerList candidates = analyzer.getPlayersThatCanReachBall(team->id);
    // back() below needs at least one element.
    if (candidates.empty())
        return;
    const CubePos goalMiddle = match.currentMatchVO.footballField->getGoalPosListForSide(team->side).at(GOAL_MIDDLE);
    // The sort decides the choice: the player at the end of the list by distance to the goal's
    // middle cell gets the spotlight.
    AiSortHelper::sortPlayerVectorByDistanceToPosition(candidates, goalMiddle);
    highlight(candidates.back(), GET_BALL, showPlayerSpotlight, showTutorialPanel);
}

void TutorialGetBallWithClashStartCommand::execute() {
    const PlayerList useful = players.getUsefulPlayers();
    if (useful.empty())
        return;
    // Three players give the bounds 0 and 2. An empty list would give -1 as the upper one, which
    // is why it is turned away first.
    PlayerNode* chosen = useful[MathBase::rand(0, static_cast<int>(useful.size()) - 1)];
    highlight(chosen, GET_BALL_WITH_CLASH, showPlayerSpotlight, showTutorialPanel);
}

void TutorialKeeperHasBallStartCommand::execute() {
    const FootballTeamVO* team = match.activeTeam();
    // In the last minute this hint is left out, even if the keeper has the ball.
    if (!team || match.getIsLastMinute())
        return;
    highlight(analyzer.getMostDistantPlayerToPassFromKeeper(team->id, true), KEEPER_HAS_BALL, showPlayerSpotlight,
              showTutorialPanel);
}

void TutorialMoveForwardStartCommand::execute() {
    const FootballTeamVO* team = match.activeTeam();
    if (!team)
        return;
    // The search may find nobody, so the result is tested before its playerNode is read.
    if (const auto nearest = analyzer.getPlayerThatCanGetNearestToShootPosition(team->id, true))
        highlight(nearest->playerNode, MOVE_FORWARD, showPlayerSpotlight, showTutorialPanel);
}

void TutorialPassBallForwardStartCommand::execute() {
    highlight(players.getPlayerNodeFromActiveTeamWithBall(), PASS_BALL_FORWARD, showPlayerSpotlight, showTutorialPanel);
}

// MIN_GOAL_CHANCE is handed to the search as its threshold; a null result ends in highlight
// without a hint.
void TutorialShootOnGoalStartCommand::execute() {
    highlight(analyzer.getPlayerThatCanScore(MIN_GOAL_CHANCE), SHOOT_ON_GOAL, showPlayerSpotlight, showTutorialPanel);
}

} // namespace tormalo
