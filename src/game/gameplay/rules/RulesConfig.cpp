#include "game/gameplay/rules/RulesConfig.h"

#include "game/gameplay/rules/ClashRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

void RulesConfig::configure() {
    injector.mapSingleton<ClashRulesModel>();
    injector.mapSingleton<RulesModel>();
}

} // namespace tormalo
