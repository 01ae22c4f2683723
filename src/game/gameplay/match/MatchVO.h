#pragma once
/// The record of one match.
///
/// It is a plain value that holds its two teams and its score. The one that is being played belongs to `MatchModel`,
/// and only that one is ever changed; signals carry copies. The pitch and the formations belong to their registries.

#include "game/gameplay/match/ScoreVO.h"
#include "game/gameplay/team/FootballTeamModel.h"

namespace tormalo {

struct FootballFieldVO;

struct MatchVO {
    GameModeEnum gameMode = GameModeEnum::SKIRMISH;
    const FootballFieldVO* footballField = nullptr;
    /// Who kicks off the first half.
    OriginEnum kickoff = OriginEnum::HOME;
    FootballTeamVO homeTeam{};
    FootballTeamVO guestTeam{};
    bool isMissionMatch = false;
    ScoreVO scoreVO{};
    /// None until the kick-off. Changed through `ChangeMatchStateSignal` only.
    std::optional<MatchStateEnum> matchState{};
    int unitsPerHalfTime = 0;
    /// 0 when the match has no extra time.
    int unitsPerExtraTime = 0;
    /// Whether a match that ends level goes on to penalties.
    bool penaltyShootOut = false;

    FootballTeamVO& getTeam(OriginEnum origin) { return origin == OriginEnum::HOME ? homeTeam : guestTeam; }
    const FootballTeamVO& getTeam(OriginEnum origin) const { return origin == OriginEnum::HOME ? homeTeam : guestTeam; }

    /// `id` is the match id of one of the two teams.
    FootballTeamVO& getTeamById(int id) { return id == homeTeam.id ? homeTeam : guestTeam; }
    const FootballTeamVO& getTeamById(int id) const { return id == homeTeam.id ? homeTeam : guestTeam; }
    const FootballTeamVO& getOppositeTeamById(int id) const { return id == homeTeam.id ? guestTeam : homeTeam; }

    /// Null while the score is level.
    const FootballTeamVO* getWinner() const {
        if (scoreVO.isTied())
            return nullptr;
        return scoreVO.home > scoreVO.guest ? &homeTeam : &guestTeam;
    }
};

struct EndMatchVO {
    MatchVO matchVO;
    EndMatchReasonEnum endMatchReason;
};

} // namespace tormalo
