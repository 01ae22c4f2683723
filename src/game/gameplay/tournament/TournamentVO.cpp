/*
 * Builds the bracket and moves it on, and checks a stored one by replaying it. Teams enter the
 * last round in `rounds`, and each advance() fills the round before it with the winners, until
 * index 0 holds the final. Filling and advancing share one pairing rule, so the replay can rebuild
 * each round from the stored scores alone.
 */
#include "game/gameplay/tournament/TournamentVO.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tormalo {
namespace {

bool canBeResult(const ScoreVO& score) {
    return score.home >= 0 && score.guest >= 0 && !score.isTied();
}

/// Copies the results of the current round of `replay` from the same round of `played`, as far as it has any.
bool takeResults(TournamentVO& replay, const TournamentVO& played) {
    auto& games = replay.getCurrentRound().games;
    const auto& playedGames = played.rounds.at(replay.currentRound).games;
    // Guards the indexing below, since a stored round may have lost or gained games.
    if (playedGames.size() != games.size())
        return false;
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i].scoreVO = playedGames[i].scoreVO;
    // A round with only some of its results fails too, because a bracket moves on by whole rounds.
    return std::ranges::all_of(games, [](const auto& game) { return game.scoreVO && canBeResult(*game.scoreVO); });
}

} // namespace

void TournamentVO::init(int amount) {
    roundAmount = amount;
    currentRound = amount - 1;
    rounds.clear();
    for (int round = 0; round < amount; ++round) {
        const int gameAmount = 1 << round;
        rounds.push_back({gameAmount, std::vector<TournamentGameVO>(gameAmount)});
    }
}

void TournamentVO::fill(std::span<const int> teams, int playerTeam) {
    playerTeamId = playerTeam;
    for (std::size_t slot = 0; slot < teams.size(); ++slot) {
        // Two neighbouring slots share a game, the even one at home: slot 5 is the guest of game
        // 2.
        TournamentGameVO& game = getCurrentRound().games.at(slot / 2);
        (slot % 2 == 0 ? game.homeTeamId : game.guestTeamId) = teams[slot];
    }
}

void TournamentVO::advance() {
    std::vector<int> winners;
    for (const TournamentGameVO& game : getCurrentRound().games)
        winners.push_back(game.getWinner());
    // The winners must be collected before this step, which changes what getCurrentRound()
    // returns. At round 0 the next access would throw.
    --currentRound;
    fill(winners, playerTeamId);
}

TournamentGameVO* TournamentVO::getNextGameForPlayer() {
    return const_cast<TournamentGameVO*>(std::as_const(*this).getNextGameForPlayer());
}

const TournamentGameVO* TournamentVO::getNextGameForPlayer() const {
    for (const TournamentGameVO& game : getCurrentRound().games)
        if (game.isContender(playerTeamId) && !game.hasResult())
            return &game;
    return nullptr;
}

std::vector<int> TournamentVO::getTeams() const {
    std::vector<int> teams;
    for (const TournamentGameVO& game : rounds.back().games)
        teams.insert(teams.end(), {game.homeTeamId, game.guestTeamId});
    return teams;
}

bool TournamentVO::isConsistent() const {
    // Comes before getTeams(), which needs at least one round.
    if (rounds.size() != ROUNDS)
        return false;
    const std::vector<int> teams = getTeams();
    const std::set<int> distinct(teams.begin(), teams.end());
    if (teams.size() != TEAMS || distinct.size() != TEAMS || !distinct.contains(playerTeamId))
        return false;

    // Plays the stored results through a fresh bracket, which has to pass through this very state.
    TournamentVO replay;
    replay.init(ROUNDS);
    replay.fill(teams, playerTeamId);
    replay.playerFormationId = playerFormationId;
    // A fresh draw matches at once. After the first round, four results are copied and one advance
    // leads to the stored state; any other difference survives until a copy fails or the final is
    // compared.
    while (replay != *this) {
        if (!takeResults(replay, *this))
            return false;
        if (replay.currentRound == 0)
            return replay == *this;
        replay.advance();
    }
    return true;
}

} // namespace tormalo
