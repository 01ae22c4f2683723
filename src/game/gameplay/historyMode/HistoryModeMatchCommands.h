#pragma once
/// A history match: started from an event's game, and settled into the event's progress when it ends.

#include "base/ui/PanelSignals.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gui/menu/rateMe/RateMeSignals.h"
#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {

/// The user's team plays at home, on the left, against the computer; a level match ends in a shoot-out.
struct StartHistoryMatchCommand {
    const HistoryGameVO& game;
    HistoryModeModel& model;
    const MatchBuilder& builder;
    const BoosterModel& boosters;
    DestroyHistoryModeDetailScreenSignal& destroyDetailScreen;
    TrackMatchStartSignal& trackMatchStart;
    TrackHistoryModeMatchStartSignal& trackHistoryMatchStart;
    InitMatchSignal& initMatch;

    void execute();
};

/// Keeps the score and the stars of a win at the final whistle, opens the next event once this one is won, and saves.
struct KeepHistoryMatchResultCommand {
    const EndMatchVO& decided;
    HistoryModeModel& model;
    SaveHistoryModeProgressSignal& saveProgress;
    TrackHistoryModeEpisodeWonSignal& trackEpisodeWon;

    void execute();
};

/// Goes back to the map with the popup of the result, after entering the result as above if the final whistle did not.
/// An aborted match changes and saves nothing, and shows no popup.
struct EndHistoryMatchCommand {
    const EndMatchVO& end;
    HistoryModeModel& model;
    SaveHistoryModeProgressSignal& saveProgress;
    TrackHistoryModeEpisodeWonSignal& trackEpisodeWon;
    TrackMatchEndHistoryModeSignal& trackMatchEnd;
    OpenHistoryModeDetailScreenSignal& openDetailScreen;
    ShowPopupSignal& showPopup;
    ShowRateMePopupSignal& showRateMePopup;

    void execute();
};

} // namespace tormalo
