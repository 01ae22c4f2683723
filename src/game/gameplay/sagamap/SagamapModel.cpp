/*
 * Parses an event's map when it is first asked for and answers later requests from a cache.
 */
#include "game/gameplay/sagamap/SagamapModel.h"

#include "base/assets/Assets.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"

namespace tormalo {

// The reference stays valid while other maps are added, as std::map does not move its entries. A
// map that fails to parse leaves no entry, so the next request tries again.
const SagamapVO& SagamapModel::getSagamap(const HistoryModeEventVO& event) {
    if (!mapsByEventId_.contains(event.id))
        mapsByEventId_.emplace(event.id, parseSagamap(Assets::xml(event.getSagaMap()), event.getGameCount()));
    return mapsByEventId_.at(event.id);
}

} // namespace tormalo
