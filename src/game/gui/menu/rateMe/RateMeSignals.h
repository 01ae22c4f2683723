#pragma once
/// The occasion on which a rating may be asked for.

#include "framework/context/Signal.h"

namespace tormalo {

/// The user has won a match. Whether the popup then shows is up to its command.
struct ShowRateMePopupSignal : Signal<> {};

} // namespace tormalo
