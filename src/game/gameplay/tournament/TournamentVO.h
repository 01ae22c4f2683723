#pragma once
/// The bracket of a knock-out tournament. It is saved: its stored form is in SerializerConfig.cpp.

#include "game/gameplay/match/ScoreVO.h"

#include <optional>
#include <vector>

namespace tormalo {

struct TournamentGameVO {
    /// Stands for a team that is not known yet.
    static constexpr int NO_TEAM = -1;

    int homeTeamId = NO_TEAM;
    int guestTeamId = NO_TEAM;
    /// None until the game is played.
    std::optional<ScoreVO> scoreVO;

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
    int roundAmount = 0;
    /// An index into `rounds`, so it counts down.
    int currentRound = 0;
    int playerTeamId = TournamentGameVO::NO_TEAM;
    /// -1 is the team's default formation.
    int playerFormationId = -1;
    /// The final comes first: round k has 2^k games.
    std::vector<TournamentRoundVO> rounds;

    /// Null when the player is out or the tournament is over.
    const TournamentGameVO* getNextGameForPlayer() const {
        if (currentRound < 0 || currentRound >= std::ssize(rounds))
            return nullptr;
        for (const TournamentGameVO& game : rounds[static_cast<std::size_t>(currentRound)].games)
            if (!game.scoreVO && (game.homeTeamId == playerTeamId || game.guestTeamId == playerTeamId))
                return &game;
        return nullptr;
    }

    bool operator==(const TournamentVO&) const = default;
};

} // namespace tormalo
