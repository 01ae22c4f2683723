#pragma once
/// The one running tournament.

#include "game/gameplay/tournament/TournamentVO.h"

namespace tormalo {

struct TournamentModel {
    /// It stays after its final, until the player closes it.
    std::optional<TournamentVO> tournamentVO;

    /// Whether the player won the match whose result the final whistle entered; none once the match is left.
    std::optional<bool> keptMatchWon;
};

} // namespace tormalo
