#pragma once
/// The signals of the history mode. The events that they name belong to `HistoryModeModel` and last for the run.

#include "framework/context/Signal.h"
#include "game/gameplay/match/MatchVO.h"

namespace tormalo {

struct HistoryModeEventVO;

/// One game of an event.
struct HistoryGameVO {
    const HistoryModeEventVO& historyModeEventVO;
    int gameId;
};
struct StartHistoryMatchSignal : Signal<HistoryGameVO> {};

/// The match screen has closed, and the mode shows its own next screen.
struct EndHistoryMatchSignal : Signal<EndMatchVO> {};

/// Saves the progress on the device and asks for its upload.
struct SaveHistoryModeProgressSignal : Signal<> {};

/// Progress has been loaded, from the device or the backend.
struct HistoryModeDataUpdatedSignal : Signal<> {};

struct OpenHistoryModeDetailScreenVO {
    const HistoryModeEventVO& historyModeEventVO;
    /// A game has just been won for the first time, so the figure has yet to leave its node.
    bool isAfterWin = false;
};
/// Builds the event's saga map anew and shows it.
struct OpenHistoryModeDetailScreenSignal : Signal<OpenHistoryModeDetailScreenVO> {};

/// Takes the saga map down. The sender shows the next screen.
struct DestroyHistoryModeDetailScreenSignal : Signal<> {};

/// Lets the figure on the saga map walk on, if it has somewhere to go.
struct MovePlayerToNextNodeSignal : Signal<> {};

} // namespace tormalo
