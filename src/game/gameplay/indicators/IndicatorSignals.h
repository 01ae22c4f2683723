#pragma once
/// Switches on and off the tiles and poses by which the board shows what can be done.

#include "base/engine/PathComponents.h"
#include "game/engine/BoardComponents.h"

namespace tormalo {

/// Marks who may act now, if a human is to act. A keeper who holds the ball is selected at once.
struct ShowSelectablePlayerSignal : Signal<> {};
struct ShowSelectedPlayerSignal : Signal<CubePos> {};
struct ShowPossibleMovesSignal : Signal<PossibleMovePositionsComponent> {};
struct ShowPossibleShotsSignal : Signal<PossibleShootPositionsComponent> {};
struct ShowPathSignal : Signal<PathComponent> {};

struct ClearPathSignal : Signal<> {};
struct ClearUsefulPlayerSignal : Signal<> {};
struct ClearPossibleMovesSignal : Signal<> {};
struct ClearPossibleShotsSignal : Signal<> {};
struct ClearSelectablePlayerSignal : Signal<> {};
struct ClearSelectedPlayerSignal : Signal<> {};

/// All six of the above. The selection itself stays: that is `ClearSelectionSignal`.
struct ClearAllIndicatorsSignal : Signal<> {};

} // namespace tormalo
