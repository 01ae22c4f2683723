/*
 * Carries a tournament from its draw to its final, around the one bracket in TournamentModel.
 * Choosing a team draws the field, and the bracket enters the model before the screen opens. A
 * match result is entered once, at the final whistle or else on leaving the match; the round
 * command then simulates the other games, moves the winners on and saves. Signals have to run
 * their commands before dispatch returns, since callers read the changed bracket straight
 * afterwards.
 */
#include "game/gameplay/tournament/TournamentCommands.h"

#include "base/localStorage/LocalStorage.h"
#include "base/util/MathBase.h"
#include "game/tracking/TormaloTrackingEvent.h"
#include "platform/Log.h"

#include <stdexcept>

namespace tormalo {
namespace {

/// A match that the player walks out of is lost by this many goals to nil.
constexpr int WALKOVER_GOALS = 3;

// The player's team is in from the start, and the first shuffle makes the other seven a random
// pick. Repeated ids are skipped, the player's own included.
std::vector<int> drawTeams(int playerTeamId, std::vector<int> candidates) {
    std::vector<int> drawn{playerTeamId};
    MathBase::shuffle(candidates);
    for (const int teamId : candidates)
        if (drawn.size() < TournamentVO::TEAMS && std::ranges::find(drawn, teamId) == drawn.end())
            drawn.push_back(teamId);
    if (drawn.size() < TournamentVO::TEAMS)
        throw std::runtime_error("There are too few single-player teams for a tournament");
    // Without this second shuffle the player would always be the home team of the first game.
    MathBase::shuffle(drawn);
    return drawn;
}

/// Gives both sides these goals, and one of them, drawn by lot, the margin on top.
ScoreVO decideByLot(ScoreVO score, int goals, int margin) {
    score.home += goals;
    score.guest += goals;
    (MathBase::randBool() ? score.guest : score.home) += margin;
    return score;
}

/// The teams' strength plays no part.
ScoreVO simulateGame() {
    // The margin is at least one, so no game ends level: a draw of 1 and then 2 gives 3:1 or 1:3.
    const int loserGoals = MathBase::rand(0, 2);
    return decideByLot({}, loserGoals, MathBase::rand(1, 3));
}

/// A game needs a winner, so a match that ended level gets a simulated shoot-out.
ScoreVO decided(ScoreVO score) {
    if (!score.isTied())
        return score;
    score.onPenalties = true;
    // The shoot-out goals come on top of the match's own: a 1:1 with 4 and 1 drawn ends 6:5 or
    // 5:6.
    const int loserPenalties = MathBase::rand(4, 5);
    return decideByLot(score, loserPenalties, MathBase::rand(1, 2));
}

ScoreVO walkover(bool homeGivesUp) {
    return homeGivesUp ? ScoreVO{.guest = WALKOVER_GOALS} : ScoreVO{.home = WALKOVER_GOALS};
}

/// Enters the player's result, completes the round, and says whether the player won. None without a game to enter.
std::optional<bool> enterResult(const EndMatchVO& end, TournamentModel& model,
                                TrackMatchEndTournamentSignal& trackMatchEnd, PlayTournamentRoundSignal& playRound,
                                PlayerWonTournamentSignal& playerWon) {
    // Points into the running bracket, so setting the score below changes the model itself.
    TournamentGameVO* game = model.tournamentVO ? model.tournamentVO->getNextGameForPlayer() : nullptr;
    if (!game)
        return std::nullopt;
    const TournamentVO& tournament = *model.tournamentVO;
    if (end.endMatchReason == EndMatchReasonEnum::ABORT) {
        // The player is the one who gives up: 0:3 as home team, 3:0 as guest. Such a match is not
        // tracked.
        game->scoreVO = walkover(tournament.isOwnTeam(game->homeTeamId));
    } else {
        game->scoreVO = decided(end.matchVO.scoreVO);
        trackMatchEnd.dispatch({tournament, *game});
    }
    const bool hasWonGame = game->isWinner(tournament.playerTeamId);
    // The score has to be entered before this, as the round command simulates each game that lacks
    // one.
    playRound.dispatch();
    if (tournament.isOwnTeam(tournament.getWinner()))
        playerWon.dispatch(tournament);
    return hasWonGame;
}

} // namespace

void OpenTournamentScreenCommand::execute() {
    if (model.tournamentVO)
        return showMenuScreen.dispatch({ScreenConstants::TOURNAMENT});
    commands.mapOnce<TeamSelectedSignal, TournamentTeamSelectedCommand>();
    showMenuScreen.dispatch({ScreenConstants::SELECT_ONE_PLAYER});
}

void TournamentTeamSelectedCommand::execute() {
    trackMilestone.dispatch({TormaloTrackingEvent::TOURNAMENT_TEAM_SELECTED,
                             {{"teamId", teams.createTeamById(selection.teamID).teamName}}});

    TournamentVO tournament;
    tournament.init(TournamentVO::ROUNDS);
    tournament.fill(drawTeams(selection.teamID, teams.singlePlayerTeams()), selection.teamID);
    tournament.playerFormationId = selection.formationId;
    // Must come before the screen is opened, which would ask for a team again if the model were
    // empty.
    setActiveTournament.dispatch(tournament);
    openTournamentScreen.dispatch();
}

void SetActiveTournamentCommand::execute() {
    model.tournamentVO = tournament;
    save.dispatch(tournament);
}

void SaveTournamentCommand::execute() {
    storage.saveObject(LocalStorage::TOURNAMENT, tournament);
}

void LoadTournamentCommand::execute() {
    const auto saved = storage.loadObject<TournamentVO>(LocalStorage::TOURNAMENT);
    if (!saved)
        return;
    // This check has to come first: getTeams() reads the last round, which a broken save may lack.
    if (!saved->isConsistent())
        logWarning("Skipped the saved tournament: its bracket is broken");
    else if (!std::ranges::all_of(saved->getTeams(), [this](int teamId) { return teams.hasTeam(teamId); }))
        logWarning("Skipped the saved tournament: one of its teams is unknown");
    else if (saved->playerFormationId != DEFAULT_FORMATION && !formations.hasFormation(saved->playerFormationId))
        logWarning("Skipped the saved tournament: its formation is unknown");
    else
        model.tournamentVO = saved;
}

void RemoveActiveTournamentCommand::execute() {
    model.tournamentVO.reset();
    storage.removeData(LocalStorage::TOURNAMENT);
}

void KeepTournamentMatchResultCommand::execute() {
    // Matches of other modes must not touch the bracket.
    if (decided.matchVO.gameMode == GameModeEnum::TOURNAMENT)
        model.keptMatchWon = enterResult(decided, model, trackMatchEnd, playRound, playerWon);
}

void EndTournamentMatchCommand::execute() {
    // Taking the kept result also clears it, so that it cannot stand for a later match.
    std::optional<bool> hasWonGame = std::exchange(model.keptMatchWon, std::nullopt);
    // Only without a kept result: otherwise the bracket has already moved on, and a second entry
    // would land on the player's next game.
    if (!hasWonGame)
        hasWonGame = enterResult(end, model, trackMatchEnd, playRound, playerWon);
    if (!hasWonGame)
        return;
    showMenuScreen.dispatch({ScreenConstants::TOURNAMENT});
    if (*hasWonGame)
        showRateMePopup.dispatch();
}

void PlayTournamentRoundCommand::execute() {
    TournamentVO& tournament = model.tournamentVO.value();
    // Games with a result stay as they are, which preserves the score just entered for the player.
    for (TournamentGameVO& game : tournament.getCurrentRound().games)
        if (!game.hasResult())
            game.scoreVO = simulateGame();
    // After the final there is no round left to move to, so currentRound stays 0.
    if (!tournament.isFinished())
        tournament.advance();
    save.dispatch(tournament);
}

void FinishTournamentCommand::execute() {
    const TournamentVO& tournament = model.tournamentVO.value();
    if (tournament.isFinished())
        return;
    // Each pass completes one round, the player's open game included, so from the semi-finals it
    // takes two.
    while (!tournament.isFinished())
        playRound.dispatch();
    updated.dispatch(tournament);
}

} // namespace tormalo
