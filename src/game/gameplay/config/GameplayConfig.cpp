#include "game/gameplay/config/GameplayConfig.h"

#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"

namespace tormalo {

void GameplayConfig::configure() {
    injector.mapSingleton<FootballPlayerModel>();
    injector.mapSingleton<FootballTeamModel>();
    injector.mapSingleton<FormationModel>();
    injector.mapSingleton<FootballFieldModel>();
    injector.mapSingleton<IdGenerator>();
    injector.mapSingleton<MatchBuilder>();
    injector.mapSingleton<MatchModel>();
    injector.mapSingleton<BoosterModel>();
    injector.mapSingleton<UserInteractionModel>();
}

} // namespace tormalo
