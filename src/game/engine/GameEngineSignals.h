#pragma once
/// The request to empty the one entity engine, which the two boards take turns in.

#include "framework/context/Signal.h"

namespace tormalo {

/// Takes the board off the screen with all its entities and systems, and drops whatever waits on the engine's clock.
struct ClearEngineSignal : Signal<> {};

} // namespace tormalo
