#pragma once
/// The requests to fill the one entity engine with a match board, and to empty it, which the two boards take turns in.

#include "framework/context/Signal.h"
#include "game/gameplay/match/MatchVO.h"

namespace tormalo {

/// Lays out the match's pitch, ball and both teams, home first, on the board that the match screen has opened, and
/// frames the pitch with the camera.
struct CreateMatchBoardSignal : Signal<MatchVO> {};

/// Takes the board off the screen with all its entities and systems, and drops whatever waits on the engine's clock.
struct ClearEngineSignal : Signal<> {};

} // namespace tormalo
