#pragma once
/// Puts the match's board on the screen, and takes it away again.

#include "framework/context/Signal.h"

namespace tormalo {

/// For the match that `MatchModel` holds. `StartMatchSignal` follows at once, or when a granted booster has been
/// picked.
struct OpenMatchScreenSignal : Signal<> {};

struct DestroyMatchScreenSignal : Signal<> {};

} // namespace tormalo
