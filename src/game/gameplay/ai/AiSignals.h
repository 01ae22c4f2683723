#pragma once
/// How the match calls on the computer.

#include "framework/context/Signal.h"

namespace tormalo {

/// Asks for one action. It may be sent at any time and more than once: it counts only when the computer is to act.
struct AiTurnSignal : Signal<> {};

} // namespace tormalo
