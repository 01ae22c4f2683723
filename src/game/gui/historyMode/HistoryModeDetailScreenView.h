#pragma once
/// One history event: its host and tournament above, its saga map in the engine below the screen, and the way to its
/// next game.

#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineSignals.h"
#include "base/engine/GameContainer.h"
#include "base/layer/LayerSignals.h"
#include "base/ui/PanelSignals.h"
#include "framework/context/CommandMap.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engineSagaMap/SagaMapBoard.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

namespace HistoryModeDetailScreenConstants {
inline constexpr std::string_view BUTTON_NEXT_MATCH = "BUTTON_NEXT_GAME";
} // namespace HistoryModeDetailScreenConstants

/// Lets the map show through: it has the header and the bar with the next-match button, which a won event lacks.
class HistoryModeDetailScreenView : public BasicScreen {
public:
    explicit HistoryModeDetailScreenView(const ScreenProperties& properties);

    /// Null when the screen was asked for without one, which leaves it empty.
    const HistoryModeEventVO* const historyModeEventVO;

    void setEventData(const HistoryModeEventVO* event);
    /// The stars over a popup of the event's games would cover it in part.
    void setHeaderVisible(bool visible) { header_.visible = visible; }

private:
    LayoutGroup& bottomBar_;
    LayoutGroup& header_;
    Image& flag_;
    TextField& title_;
    TextField& tagline_;
};

/// Whichever way the screen is left, the map goes with it.
struct HistoryModeDetailScreenMediator {
    HistoryModeDetailScreenView& view;
    const UserInteractionModel& interaction;
    Engine& engine;
    ShowPopupSignal& showPopup;
    DestroyHistoryModeDetailScreenSignal& destroyDetailScreen;
    Subscriptions subscriptions{};
    /// The figure of the map that was built for this showing. A later showing builds its own.
    Handle<Entity> figure{};

    void initialize();
    void destroy();
};

/// Builds the event's map anew from its progress and then shows the screen. After a first win the figure stands on the
/// game just won, ready to walk on to the next one.
struct OpenHistoryModeDetailScreenCommand {
    const OpenHistoryModeDetailScreenVO& request;
    HistoryModeModel& model;
    SagamapModel& sagamaps;
    SagaMapEntityCreator& creator;
    const FootballTeamModel& teams;
    const FootballPlayerModel& players;
    UserInteractionModel& interaction;
    Engine& engine;
    GameContainer& container;
    CommandMap& commands;
    ClearEngineSignal& clearEngine;
    ClearLayerSignal& clearLayer;
    AddToLayerSignal& addToLayer;
    CameraCenterRectSignal& cameraCenterRect;
    ResumeEngineSignal& resumeEngine;
    ShowMenuScreenSignal& showMenuScreen;

    void execute();

private:
    void addSystems();
    void addNodes(const SagamapVO& sagamap, const HistoryModeEventVO& event);
    void addFigure(const SagamapVO& sagamap, const HistoryModeEventVO& event);
    void fitCamera();
};

/// Leaves the screen that is shown to whoever sent the signal, and the lawn in the background.
struct DestroyHistoryModeDetailScreenCommand {
    ApplicationModel& application;
    HistoryModeModel& model;
    CommandMap& commands;
    ClearEngineSignal& clearEngine;

    void execute();
};

} // namespace tormalo
