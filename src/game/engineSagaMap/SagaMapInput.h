#pragma once
/// Taps on the saga map's nodes, and the figure's walk to the next node after a first win.

#include "base/engine/EngineSignals.h"
#include "base/engine/TouchSystems.h"
#include "base/ui/PanelSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"

namespace tormalo {

/// A node of a game up to the next one opens that game's start popup; every other cell does nothing.
class TapSagaMapSystem final : public TileTapSystem {
public:
    TapSagaMapSystem(Engine& engine, GameContainer& container, const UserInteractionModel& interaction,
                     ShowPopupSignal& showPopup);

private:
    void tapOnTile(const TapableTileMapNode& tilemap, OffsetCoord cell) override;

    Engine& engine_;
    const UserInteractionModel& interaction_;
    ShowPopupSignal& showPopup_;
};

/// Sets the figure walking over the next node's waypoints, if the scene gave it a next node. Taps wait meanwhile.
struct MovePlayerToNextNodeCommand {
    Engine& engine;
    UserInteractionModel& interaction;

    void execute();
};

/// Turns the figure towards the cell that it is about to enter. A step straight up or down keeps its facing.
struct SagaMapTweenPathStepReachedCommand {
    const TweenPathStepVO& step;

    void execute();
};

/// The figure has reached the next game's node, whose start popup opens at once.
struct SagaMapTweenPathTargetReachedCommand {
    const TweenPathStepVO& step;
    UserInteractionModel& interaction;
    ShowPopupSignal& showPopup;
    const HistoryModeModel& historyMode;

    void execute();
};

} // namespace tormalo
