#pragma once
/// The maps of the history events, each read once.

#include "game/gameplay/sagamap/SagamapParser.h"

#include <map>

namespace tormalo {

struct HistoryModeEventVO;

class SagamapModel {
public:
    /// Reads the event's map on the first request, and keeps it for the run.
    const SagamapVO& getSagamap(const HistoryModeEventVO& event);

private:
    std::map<int, SagamapVO> mapsByEventId_;
};

} // namespace tormalo
