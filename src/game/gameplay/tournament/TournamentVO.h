#pragma once
/// The bracket of a knock-out tournament. It is saved: its stored form is in SerializerConfig.cpp.

#include "game/gameplay/match/ScoreVO.h"

#include <optional>
#include <span>
#include <vector>

namespace tormalo {

struct TournamentGameVO {
    /// Stands for a team that is not known yet.
    static constexpr int NO_TEAM = -1;

    int homeTeamId = NO_TEAM;
    int guestTeamId = NO_TEAM;
    /// None until the game is played.
    std::optional<ScoreVO> scoreVO;

    bool isFilled() const { return homeTeamId != NO_TEAM && guestTeamId != NO_TEAM; }
    bool hasResult() const { return scoreVO.has_value(); }
    bool isContender(int teamId) const { return teamId == homeTeamId || teamId == guestTeamId; }
    bool isWinner(int teamId) const { return hasResult() && getWinner() == teamId; }
    bool isLooser(int teamId) const { return hasResult() && getWinner() != teamId; }

    int getWinner() const {
        if (!scoreVO)
            return NO_TEAM;
        return scoreVO->home > scoreVO->guest ? homeTeamId : guestTeamId;
    }

    bool operator==(const TournamentGameVO&) const = default;
};

struct TournamentRoundVO {
    int gameAmount = 0;
    std::vector<TournamentGameVO> games;

    bool operator==(const TournamentRoundVO&) const = default;
};

struct TournamentVO {
    static constexpr int ROUNDS = 3;
    static constexpr std::size_t TEAMS = 1 << ROUNDS;

    int roundAmount = 0;
    /// An index into `rounds`, so it counts down.
    int currentRound = 0;
    int playerTeamId = TournamentGameVO::NO_TEAM;
    /// -1 is the team's default formation.
    int playerFormationId = -1;
    /// The final comes first: round k has 2^k games.
    std::vector<TournamentRoundVO> rounds;

    /// An empty bracket.
    void init(int amount);

    /// Pairs the teams, in their order, for the first round.
    void fill(std::span<const int> teams, int playerTeam);

    /// Once the current round is played: its winners meet their neighbours in the next, which becomes current.
    void advance();

    TournamentRoundVO& getCurrentRound() { return rounds.at(currentRound); }
    const TournamentRoundVO& getCurrentRound() const { return rounds.at(currentRound); }

    /// Null when the player is out or the tournament is over.
    TournamentGameVO* getNextGameForPlayer();
    const TournamentGameVO* getNextGameForPlayer() const;

    bool isFinished() const { return getWinner() != TournamentGameVO::NO_TEAM; }
    int getWinner() const { return rounds.at(0).games.at(0).getWinner(); }
    bool isOwnTeam(int teamId) const { return teamId == playerTeamId; }

    /// The teams of the first round, in the bracket's order.
    std::vector<int> getTeams() const;

    /// Whether a draw and the games since can have led to this bracket. Ask before trusting a stored one.
    bool isConsistent() const;

    bool operator==(const TournamentVO&) const = default;
};

} // namespace tormalo
