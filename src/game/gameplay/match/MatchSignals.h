#pragma once
/// The life of a match, from its record to its end: set-up, kick-off, periods, result and pause.

#include "framework/context/Signal.h"
#include "game/gameplay/match/MatchVO.h"

namespace tormalo {

/// Makes a copy of this record the current match and opens its screen.
struct InitMatchSignal : Signal<MatchVO> {};

/// The scene is open and a booster, if any, is picked: the board is built. Carries a copy of the current match.
struct StartMatchSignal : Signal<MatchVO> {};

/// The kick-off banner has gone.
struct KickOffSignal : Signal<> {};

/// Asks whether the period is over, and moves the match on if it is.
struct CheckTimeCountSignal : Signal<> {};

struct ChangeMatchStateSignal : Signal<MatchStateEnum> {};

/// Sent only when the state has really changed.
struct MatchStateChangedSignal : Signal<MatchStateEnum> {};

struct ChangeSidesSignal : Signal<> {};

/// Takes the ball from its holder and lays it on the kick-off cell.
struct ResetBallSignal : Signal<> {};

/// Everybody walks to his initial position.
struct ReturnToStartPositionsSignal : Signal<> {};

/// Everybody is put on his initial position at once.
struct SetToStartPositionsSignal : Signal<> {};

struct ScoreChangedSignal : Signal<ScoreVO> {};

/// The final whistle.
struct ShowResultSignal : Signal<> {};

/// The result stands, and what the match earned is saved now rather than when its result is left. Sent once a match,
/// always before its regular end; the reason is always REGULAR.
struct MatchDecidedSignal : Signal<EndMatchVO> {};

/// Closes the match and hands over to its game mode.
struct EndMatchSignal : Signal<EndMatchVO> {};

struct PauseGameSignal : Signal<> {};

/// The match also sends this itself when its result is due while it is paused: the pause menu then has to go.
struct ResumeGameSignal : Signal<> {};

} // namespace tormalo
