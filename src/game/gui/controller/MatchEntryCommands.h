#pragma once
/// Opens the team selection of a single match, and routes the choice that is made there to the start of that match.

#include "framework/context/CommandMap.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// One selection starts exactly one match, of the type that was chosen last.
struct OpenStartSingleMatchScreenCommand {
    const OpenStartSingleMatchScreenVO& request;
    CommandMap& commands;
    ShowMenuScreenSignal& showMenuScreen;

    void execute();
};

} // namespace tormalo
