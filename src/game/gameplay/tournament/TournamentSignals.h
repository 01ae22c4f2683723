#pragma once
/// The life of a tournament. Payloads are copies: the signals that change the running tournament carry none.

#include "framework/context/Signal.h"
#include "game/gameplay/match/MatchVO.h"
#include "game/gameplay/tournament/TournamentVO.h"

namespace tormalo {

/// Makes this the running tournament and saves it.
struct SetActiveTournamentSignal : Signal<TournamentVO> {};
struct SaveTournamentSignal : Signal<TournamentVO> {};
struct RemoveActiveTournamentSignal : Signal<> {};

/// Starts the player's next game.
struct StartTournamentMatchSignal : Signal<TournamentVO> {};
struct EndTournamentMatchSignal : Signal<EndMatchVO> {};

/// Simulates the open games of the current round and moves their winners on.
struct PlayTournamentRoundSignal : Signal<> {};

/// Simulates all that is left.
struct FinishTournamentSignal : Signal<> {};

/// The bracket has changed while it may be on the screen.
struct TournamentUpdatedSignal : Signal<TournamentVO> {};

struct PlayerWonTournamentSignal : Signal<TournamentVO> {};

} // namespace tormalo
