#pragma once
/// The one running tournament.

#include "game/gameplay/tournament/TournamentVO.h"

namespace tormalo {

struct TournamentModel {
    /// It stays after its final, until the player closes it.
    std::optional<TournamentVO> tournamentVO;
};

} // namespace tormalo
