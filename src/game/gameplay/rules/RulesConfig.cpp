/*
 * Maps the rule models as singletons, so one RulesModel serves all who ask the injector, and a
 * number changed in it counts from the next range or draw of ShootRulesModel.
 */
#include "game/gameplay/rules/RulesConfig.h"

#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/ClashRulesModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"

namespace tormalo {

void RulesConfig::configure() {
    injector.mapSingleton<ClashRulesModel>();
    injector.mapSingleton<RulesModel>();
    injector.mapSingleton<MoveRulesModel>();
    injector.mapSingleton<ShootRulesModel>();
}

} // namespace tormalo
