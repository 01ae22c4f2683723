#pragma once
/// What the game makes of a rewarded video's end. The history mode's start popup hears the signals too.

#include "base/ads/AdSignals.h"
#include "base/ui/PanelSignals.h"

namespace tormalo {

/// The reward is the start popup's business.
struct IncentivisedVideoAdCompleteCommand {
    void execute() {}
};

struct IncentivisedVideoAdFailedCommand {
    ShowPopupSignal& showPopup;

    void execute();
};

} // namespace tormalo
