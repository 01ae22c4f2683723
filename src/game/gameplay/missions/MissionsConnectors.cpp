/*
 * Turns match events into mission counts. The start of a match empties the match counters; goals,
 * shots and clashes are then reduced to plain values, wrapped in a counting and handed to
 * `countInMatch`, which runs it now and keeps it for a replay. After that `countedInPlay` brings
 * the stars up to date and picks the save. The decided result is counted the same way but saves by
 * itself, and the end of the match drops the kept countings.
 */
#include "game/gameplay/missions/MissionsConnectors.h"

namespace tormalo {
namespace {

/// A goal up to this time count is an early one.
constexpr int ROCKET_START_UNITS = 5;
constexpr Count HATTRICK_GOALS = 3;

// Null stands for a tied score, as `getWinner` gives it, so a tie is nobody's lead.
bool isHuman(const FootballTeamVO* team) {
    return team && team->playerController == PlayerControllerEnum::HUMAN;
}

bool isPlayerSide(const TeamComponent& team, const MatchModel& match) {
    return isHuman(&match.currentMatchVO.getTeamById(team.id));
}

/// For a goal of the player's side, after which that side leads or not.
void countSpecialGoals(MissionsModel& model, int time, int halfTime, bool isPlayerAhead) {
    ScoreCountListVO& lifetime = model.lifetimeCounts.globalScoreCountListVO;
    ScoreCountListVO& thisMatch = model.matchScoreCountListVO;

    // The match counter takes every early goal, the lifetime counter just the first: goals at 2
    // and 4 make 2 here and add 1 there. A goal at 5 still counts, one at 6 does not.
    if (time <= ROCKET_START_UNITS && ++thisMatch.rocketStart == 1)
        ++lifetime.rocketStart;
    if (time == 2 * halfTime && isPlayerAhead)
        ++lifetime.lastMinute;

    // A match has at most one hat-trick of each kind.
    if (thisMatch.playerScoreCountVO.getMaxGoalsByOnePlayer() < HATTRICK_GOALS)
        return;
    if (std::exchange(thisMatch.hattrick, 1) == 0)
        ++lifetime.hattrick;
    // The time is tested first, so a late hat-trick leaves the flag at 0. With halves of 10 units,
    // a third goal at 10 counts, one at 11 does not.
    if (time <= halfTime && std::exchange(thisMatch.trueHattrick, 1) == 0)
        ++lifetime.trueHattrick;
}

/// Brings the missions up to a count of play. The result's save has gone by when the count lands after the decision; a
/// star on the screen is kept at once, and the save at the match's end uploads it.
void countedInPlay(const MatchModel& match, const MissionsModel& model, UpdateMissionProgressSignal& updateProgress,
                   SaveMissionCountsSignal& save, KeepMissionCountsSignal& keep) {
    // Taken before the update, since comparing the stars across it shows whether this count earned
    // one.
    const int stars = model.getTotalStars();
    updateProgress.dispatch(false);
    if (match.isResultKept)
        save.dispatch();
    else if (model.getTotalStars() > stars)
        keep.dispatch();
}

} // namespace

void MissionsInitMatchCommand::execute() {
    model.beginMatch();
}

void MissionsGoalShootCommand::execute() {
    const bool byPlayer = isPlayerSide(goal.teamComponent, match);
    // Copied to values because the counting is kept and may run again after this signal's payload
    // is gone.
    const CountedGoal counted{.timeCount = match.timeCount(),
                              .distance = goal.distance,
                              .teamDefinitionId = goal.teamComponent.definitionId,
                              .playerDefinitionId = goal.playerComponent.definitionId,
                              .rolePosition = goal.playerComponent.rolePosition};
    const int halfTime = match.currentMatchVO.unitsPerHalfTime;
    // Read now and not inside the counting: by the time of a replay the score may have moved on.
    const bool isPlayerAhead = isHuman(match.currentMatchVO.getWinner());
    model.countInMatch([byPlayer, counted, halfTime, isPlayerAhead](MissionsModel& missions) {
        missions.addGoal(byPlayer, counted);
        if (byPlayer)
            countSpecialGoals(missions, counted.timeCount, halfTime, isPlayerAhead);
    });
    countedInPlay(match, model, updateProgress, save, keep);
}

void MissionsShootFinishedCommand::execute() {
    const bool byPlayer = isPlayerSide(players.getPlayerNodeById(kick.shooterPlayerId)->team, match);
    model.countInMatch(
        [byPlayer, result = kick.shootResult](MissionsModel& missions) { missions.addKick(byPlayer, result); });
    countedInPlay(match, model, updateProgress, save, keep);
}

void MissionsClashFinishedCommand::execute() {
    const bool playerAttacks = isPlayerSide(players.getPlayerNodeById(clash.attackerId)->team, match);
    const PlayerNode& own = *players.getPlayerNodeById(playerAttacks ? clash.attackerId : clash.defenderId);
    // The player also wins by defending while the attacker loses: with both flags false, `false ==
    // false` gives true.
    model.countInMatch([playerWon = clash.attackerWins == playerAttacks, rolePosition = own.player.rolePosition](
                           MissionsModel& missions) { missions.addClash(playerWon, rolePosition); });
    countedInPlay(match, model, updateProgress, save, keep);
}

void MissionsMatchDecidedCommand::execute() {
    if (!decided.matchVO.isMissionMatch)
        return;
    const FootballTeamVO* winner = decided.matchVO.getWinner();
    model.countInMatch([isTied = !winner, isWon = isHuman(winner)](MissionsModel& missions) {
        MatchCountVO& matches = missions.lifetimeCounts.matchCountVO;
        ++matches.matchesPlayed;
        ++(isTied ? matches.matchesTied : isWon ? matches.matchesWon : matches.matchesLost);
    });
    updateProgress.dispatch(false);
    save.dispatch();
}

void MissionsEndMatchCommand::execute() {
    // A decided match was saved with its result, so just an abort needs a save here.
    if (end.matchVO.isMissionMatch && end.endMatchReason == EndMatchReasonEnum::ABORT)
        save.dispatch();
    model.endMatch();
}

void MissionsPlayerWonTournamentCommand::execute() {
    ++model.lifetimeCounts.tournamentCountVO.tournamentsWon;
    updateProgress.dispatch(false);
}

} // namespace tormalo
