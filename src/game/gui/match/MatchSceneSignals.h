#pragma once
/// Puts the match's board on the screen, and takes it away again, and asks for the banners that lie over it.

#include "framework/context/Signal.h"

#include <string>

namespace tormalo {

/// For the match that `MatchModel` holds. `StartMatchSignal` follows at once, or when a granted booster has been
/// picked.
struct OpenMatchScreenSignal : Signal<> {};

struct DestroyMatchScreenSignal : Signal<> {};

// The banners cover the board and take every touch while they show. Each goes by itself.

/// `KickOffSignal` follows when it has gone.
struct ShowKickOffScreenSignal : Signal<> {};

/// A new period, or the shoot-out: the text is already in the player's language.
struct ShowStateChangeScreenSignal : Signal<std::string> {};

/// The score as the banner shows it. `AfterGoalCelebrationSignal` follows when it has gone.
struct ShowGoalScreenSignal : Signal<std::string> {};

/// The choice of three hidden boosters, which ends with `BoosterModel::setActiveBooster`.
struct ShowSelectBoosterSignal : Signal<> {};

} // namespace tormalo
