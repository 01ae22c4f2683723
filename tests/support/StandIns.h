#pragma once
/// Empty stand-ins for the match's screens and banners while the game has none of its own, so that a match can be
/// played to its end all the same. Each steps aside as soon as the game brings the real one.

#include "framework/context/Injector.h"

namespace tormalo {

/// Lasts as long as the subscriptions.
void standInForMissingViews(Injector& injector, Subscriptions& subscriptions);

} // namespace tormalo
