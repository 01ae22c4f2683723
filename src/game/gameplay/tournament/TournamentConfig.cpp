#include "game/gameplay/tournament/TournamentConfig.h"

#include "game/gameplay/tournament/TournamentModel.h"

namespace tormalo {

void TournamentConfig::configure() {
    injector.mapSingleton<TournamentModel>();
}

} // namespace tormalo
