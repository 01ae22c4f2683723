#include "game/gameplay/ai/AiStrategy.h"

#include "base/util/MathBase.h"
#include "game/gameplay/ai/AiSortHelper.h"

namespace tormalo {
namespace {

/// With nobody ahead of the ball, a draw above this sends a player towards the goal instead of into the holder's reach.
constexpr double RUN_AT_GOAL_ABOVE = 0.5;

/// With somebody ahead, this is how often one more player runs before the pass is played.
constexpr double RANDOM_RUN_CHANCE = 0.2;

constexpr bool FREE_CELLS_ONLY = true;
constexpr bool ANY_CELL = false;

AiStrategy::Action actionOf(PlayerNode& player, std::optional<CubePos> target) {
    if (!target)
        return std::nullopt;
    return {{&player, *target}};
}

std::optional<CubePos> cellOf(const std::optional<PositionWithDistanceVO>& found) {
    return found ? std::optional(found->position) : std::nullopt;
}

} // namespace

AiStrategy::Action AiStrategy::decide(int teamId) const {
    Action preferred;
    if (PlayerNode* holder = players.getPlayerNodeWithBallByTeam(teamId))
        preferred = holder->isKeeper() ? playOutFromGoal(*holder) : attack(*holder);
    else
        preferred = goForBall(teamId);
    return preferred ? preferred : anyLegalAction(teamId);
}

/// To the foremost team-mate who stands alone, else to the strongest, else a long ball.
AiStrategy::Action AiStrategy::playOutFromGoal(PlayerNode& keeper) const {
    PlayerList receivers = analyzer.getPlayersToPassForwardTo(keeper);
    if (receivers.empty())
        return actionOf(keeper, cellOf(analyzer.getNearestShootPositionToGoal(keeper, FREE_CELLS_ONLY)));

    const std::vector<CubePos>& goal = analyzer.getGoalAttackedBy(keeper);
    AiSortHelper::sortPlayerVectorByDistanceToPosition(receivers, goal[goal.size() / 2]);
    for (const PlayerNode* receiver : receivers)
        if (players.getPlayerAmountOnTilePosition(receiver->cell()) == 1)
            return actionOf(keeper, receiver->cell());

    AiSortHelper::sortPlayersByClashPower(receivers);
    return actionOf(keeper, receivers.front()->cell());
}

/// Shoot if it is worth it, else get somebody ahead of the ball, else play it forward.
AiStrategy::Action AiStrategy::attack(PlayerNode& holder) const {
    if (analyzer.getPlayerThatCanScore(MIN_GOAL_CHANCE))
        return actionOf(holder, analyzer.getBestGoalPosition(holder));

    if (analyzer.shouldPlayerMovedForward(MIN_GOAL_CHANCE, MIN_PLAYERS_AHEAD)) {
        if (MathBase::random() > RUN_AT_GOAL_ABOVE)
            return analyzer.getPlayerThatCanGetNearestToShootPosition(holder.team.id, FREE_CELLS_ONLY);
        return moveNearPassPosition(holder);
    }

    if (MathBase::random() < RANDOM_RUN_CHANCE)
        return runForwardAtRandom(holder.team.id);

    const PlayerList receivers = analyzer.getPlayersToPassForwardTo(holder);
    if (receivers.empty())
        return moveNearPassPosition(holder);
    return actionOf(holder, MathBase::randElement(receivers)->cell());
}

AiStrategy::Action AiStrategy::runForwardAtRandom(int teamId) const {
    const PlayerList runners = players.getFieldPlayerNodesWithoutBallByTeam(teamId);
    if (runners.empty())
        return std::nullopt;
    PlayerNode& runner = *MathBase::randElement(runners);
    return actionOf(runner, cellOf(analyzer.getNearestMovePositionToGoal(runner, ANY_CELL)));
}

/// The nearest team-mate heads for the most advanced free cell that the holder can kick to.
AiStrategy::Action AiStrategy::moveNearPassPosition(const PlayerNode& holder) const {
    const std::optional<CubePos> spot = cellOf(analyzer.getNearestShootPositionToGoal(holder, FREE_CELLS_ONLY));
    PlayerList runners = players.getFieldPlayerNodesWithoutBallByTeam(holder.team.id);
    if (!spot || runners.empty())
        return std::nullopt;

    AiSortHelper::sortPlayerVectorByDistanceToPosition(runners, *spot);
    PlayerNode& runner = *runners.front();
    return actionOf(runner, analyzer.getNearestPosToPoint(*spot, moveRules.getPossibleMovesComponent(runner).fields,
                                                          FREE_CELLS_ONLY, 0));
}

/// The strongest in reach attacks a holder; anybody in reach fetches a loose ball; else somebody closes in.
AiStrategy::Action AiStrategy::goForBall(int teamId) const {
    PlayerList inReach = analyzer.getPlayersThatCanReachBall(teamId);
    if (inReach.empty())
        return analyzer.getPlayerThatCanGoNearestToTheBall(teamId);

    const CubePos ball = balls.getBall()->cell();
    if (!players.getPlayerNodeFromInactiveTeamWithBall())
        return actionOf(*MathBase::randElement(inReach), ball);
    AiSortHelper::sortPlayersByClashPower(inReach);
    return actionOf(*inReach.front(), ball);
}

/// For when the preferred player is hemmed in: the holder, or else the first who can, goes as far forward as he may.
AiStrategy::Action AiStrategy::anyLegalAction(int teamId) const {
    if (PlayerNode* holder = players.getPlayerNodeWithBallByTeam(teamId))
        if (const Action kick = actionOf(*holder, cellOf(analyzer.getNearestShootPositionToGoal(*holder, ANY_CELL))))
            return kick;

    for (PlayerNode* player : players.getPlayersByTeam(teamId))
        if (const auto cell = cellOf(analyzer.getNearestMovePositionToGoal(*player, ANY_CELL));
            cell && !player->holdsBall())
            return actionOf(*player, cell);
    return std::nullopt;
}

} // namespace tormalo
