/*
 * Carries out start-up, resizing, pausing, resuming and going back in small commands that act on
 * the injected stage and models. GpuRootMediator ties the stage's frame signal to the clocks, so
 * tweens advance only when a frame is dispatched. Going to the background stops both the display,
 * through isStarted, and the clocks.
 */
#include "base/application/ApplicationCommands.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "base/sound/Sounds.h"
#include "framework/controls/Button.h"

namespace tormalo {

void GpuRootMediator::initialize() {
    subscriptions += stage.enterFrame.connect(&AppJugglerCollection::advanceTime);
    for (const auto& layer : layers.getAllLayer())
        view.addChild(layer);
}

void InitGpuDisplayCommand::execute() {
    stage.add<GpuRootView>();
}

void AppResizeCommand::execute() {
    stage.setSize(screen.size());
    // Main::resize calls App::setSize before it sends the signal, so this scale factor is already
    // the new one.
    popups.setScale(App::scaleFactor());
    Assets::manager().sharpen(App::scaleFactor());
}

void CompleteStartupCommand::execute() {
    startupComplete.dispatch();
}

void PauseGpuDisplayCommand::execute() {
    // Touches end here because Main passes no more of them on once isStarted is false.
    stage.cancelTouches();
    display.isStarted = false;
}

void AppDeactivateCommand::execute() {
    AppJugglerCollection::pauseAll();
    pauseEngine.dispatch();
}

void ResumeGpuDisplayCommand::execute() {
    display.isStarted = true;
}

void GoBackCommand::execute() {
    TapArea* wayBack = findWayBack(stage);
    if (!wayBack)
        return;
    if (dynamic_cast<Button*>(wayBack))
        Sounds::playButtonSound();
    // A listener may drop the control from the stage, so this reference keeps it alive until the
    // dispatch returns.
    const auto pressed = wayBack->shared_from_this();
    wayBack->triggered.dispatch();
}

void AppActivateCommand::execute() {
    if (application.isPause)
        return;
    AppJugglerCollection::resumeAll();
    resumeEngine.dispatch();
}

} // namespace tormalo
