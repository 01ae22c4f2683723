#pragma once
/// Reads the file of history events.

#include "framework/util/Xml.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"

namespace tormalo {

class FootballTeamModel;

/// The active events in their order, all locked. Throws an error with the file, the line and the fault.
std::vector<HistoryModeEventVO> parseHistoryEvents(const XmlElement& historyModeConfig, const FootballTeamModel& teams);

} // namespace tormalo
