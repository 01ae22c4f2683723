#pragma once
/// Setting up the display, going to the background and back, and the way back that a key asks for.

#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineSignals.h"
#include "base/layer/LayerModel.h"
#include "framework/controls/PopupManager.h"

namespace tormalo {

/// The lowest child of the stage: it holds the layers, and popups lie above it.
class GpuRootView : public Sprite {};

/// Stacks the layers and drives the clocks.
struct GpuRootMediator {
    GpuRootView& view;
    Stage& stage;
    LayerModel& layers;
    Subscriptions subscriptions;

    void initialize();
};

struct InitGpuDisplayCommand {
    Stage& stage;

    void execute();
};

/// The stage takes the new size, and with it every view on it; popups keep to the design's scale, and pictures are made
/// sharper where the screen has grown.
struct AppResizeCommand {
    const Rect& screen;
    Stage& stage;
    PopupManager& popups;

    void execute();
};

struct CompleteStartupCommand {
    StartupCompleteSignal& startupComplete;

    void execute();
};

struct PauseGpuDisplayCommand {
    GpuDisplayModel& display;
    Stage& stage;

    void execute();
};

struct AppDeactivateCommand {
    PauseEngineSignal& pauseEngine;

    void execute();
};

struct ResumeGpuDisplayCommand {
    GpuDisplayModel& display;

    void execute();
};

/// Presses the uppermost way back that a touch could reach, as a tap on it would, click and all.
struct GoBackCommand {
    Stage& stage;

    void execute();
};

/// Starts the clocks and the board again, unless a match is paused.
struct AppActivateCommand {
    const ApplicationModel& application;
    ResumeEngineSignal& resumeEngine;

    void execute();
};

} // namespace tormalo
