#include "game/gameplay/missions/MissionsConnectors.h"

namespace tormalo {
namespace {

/// A goal up to this time count is an early one.
constexpr int ROCKET_START_UNITS = 5;

bool isHuman(const FootballTeamVO* team) {
    return team && team->playerController == PlayerControllerEnum::HUMAN;
}

bool isPlayerSide(const TeamComponent& team, const MatchModel& match) {
    return isHuman(&match.currentMatchVO.getTeamById(team.id));
}

} // namespace

void MissionsInitMatchCommand::execute() {
    model.beginMatch();
}

void MissionsGoalShootCommand::execute() {
    const bool byPlayer = isPlayerSide(goal.teamComponent, match);
    model.addGoal(byPlayer, {.timeCount = match.timeCount(),
                             .distance = goal.distance,
                             .teamDefinitionId = goal.teamComponent.definitionId,
                             .playerDefinitionId = goal.playerComponent.definitionId,
                             .rolePosition = goal.playerComponent.rolePosition});
    if (byPlayer)
        countSpecialGoals();
    updateProgress.dispatch(false);
}

void MissionsGoalShootCommand::countSpecialGoals() {
    ScoreCountListVO& lifetime = model.lifetimeCounts.globalScoreCountListVO;
    ScoreCountListVO& thisMatch = model.matchScoreCountListVO;
    const int time = match.timeCount();
    const int halfTime = match.currentMatchVO.unitsPerHalfTime;

    if (time <= ROCKET_START_UNITS && ++thisMatch.rocketStart == 1)
        ++lifetime.rocketStart;
    if (time == 2 * halfTime && isHuman(match.currentMatchVO.getWinner()))
        ++lifetime.lastMinute;

    // A match has at most one hat-trick of each kind.
    if (thisMatch.playerScoreCountVO.getMaxGoalsByOnePlayer() < HATTRICK_GOALS)
        return;
    if (std::exchange(thisMatch.hattrick, 1) == 0)
        ++lifetime.hattrick;
    if (time <= halfTime && std::exchange(thisMatch.trueHattrick, 1) == 0)
        ++lifetime.trueHattrick;
}

void MissionsShootFinishedCommand::execute() {
    model.addKick(isPlayerSide(players.getPlayerNodeById(kick.shooterPlayerId)->team, match), kick.shootResult);
    updateProgress.dispatch(false);
}

void MissionsClashFinishedCommand::execute() {
    const bool playerAttacks = isPlayerSide(players.getPlayerNodeById(clash.attackerId)->team, match);
    const PlayerNode& own = *players.getPlayerNodeById(playerAttacks ? clash.attackerId : clash.defenderId);
    model.addClash(clash.attackerWins == playerAttacks, own.player.rolePosition);
    updateProgress.dispatch(false);
}

void MissionsMatchDecidedCommand::execute() {
    if (!decided.matchVO.isMissionMatch)
        return;
    MatchCountVO& matches = model.lifetimeCounts.matchCountVO;
    ++matches.matchesPlayed;
    if (const FootballTeamVO* winner = decided.matchVO.getWinner())
        ++(isHuman(winner) ? matches.matchesWon : matches.matchesLost);
    else
        ++matches.matchesTied;
    updateProgress.dispatch(false);
    save.dispatch();
}

void MissionsEndMatchCommand::execute() {
    if (end.matchVO.isMissionMatch && end.endMatchReason == EndMatchReasonEnum::ABORT)
        save.dispatch();
}

void MissionsPlayerWonTournamentCommand::execute() {
    ++model.lifetimeCounts.tournamentCountVO.tournamentsWon;
    updateProgress.dispatch(false);
}

} // namespace tormalo
