#pragma once
/// The signals around the player's star total.

#include "framework/context/Signal.h"

namespace tormalo {

/// Asks for the total to be posted to the leaderboards.
struct SaveStarsStatisticSignal : Signal<> {};

/// The total may have changed.
struct StarsUpdatedSignal : Signal<> {};

} // namespace tormalo
