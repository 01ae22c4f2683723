#include "base/application/Main.h"

#include "base/application/App.h"
#include "base/application/AppConfig.h"
#include "base/application/AppJugglerCollection.h"
#include "base/loading/LoadingScreen.h"
#include "platform/Log.h"

namespace tormalo {

template <class Event>
void Main::handle(Event event) {
    try {
        event();
    } catch (const std::exception& error) {
        report(error);
    }
    stage_.releaseRetired();
}

Main::Main(Device& device, ConfigStatic config, Settings settings, ApplyConfig gameConfig)
    : runtime_(device, std::move(config)), settings_(std::move(settings)), stage_(device.facts().screenSize) {
    injector_.mapValue(device);
    injector_.mapValue(settings_);
    injector_.mapValue(stage_);
    injector_.mapValue(commands_);
    injector_.mapValue(mediators_);
    splashRemoved_ = injector_.get<RemoveLoadingScreenSignal>().connect([this] { isStartingUp_ = false; });

    handle([&] {
        applyConfigs<AppConfig>(injector_);
        gameConfig(injector_);
        injector_.get<AppStartupSignal>().dispatch();
    });
}

/// Views and callbacks go first, while all that they refer to is still there.
Main::~Main() {
    handle([&] {
        stage_.cancelTouches();
        stage_.removeChildren();
        AppJugglerCollection::purge();
    });
}

void Main::advance(double seconds) {
    // Answers from the network are the frame's first business, so that nothing waits a frame longer than it must.
    handle([&] { runtime_.device.http().poll(); });
    if (isDisplayStarted())
        handle([&] { stage_.enterFrame.dispatch(seconds); });
}

const DrawList& Main::draw() {
    handle([&] { stage_.drawFrame(); });
    return stage_.lastFrame();
}

void Main::touch(const TouchInput& input) {
    if (isDisplayStarted())
        handle([&] { stage_.handleTouch(input); });
}

void Main::wheel(Point position, double notches) {
    if (isDisplayStarted())
        handle([&] { stage_.handleWheel(position, notches); });
}

void Main::setActive(bool active) {
    handle([&] {
        if (active)
            injector_.get<AppActivateSignal>().dispatch();
        else
            injector_.get<AppDeactivateSignal>().dispatch();
    });
}

void Main::hover(std::optional<Point> position) {
    if (isDisplayStarted())
        handle([&] { stage_.handlePointer(position); });
}

void Main::goBack() {
    if (isDisplayStarted())
        handle([&] { injector_.get<GoBackSignal>().dispatch(); });
}

void Main::quit() {
    if (isStartingUp_)
        return;
    handle([&] { injector_.get<AppQuitSignal>().dispatch(); });
    // What the program answers itself, as the embedded backend does, is answered in a frame, and this one takes no
    // time.
    handle([&] { stage_.enterFrame.dispatch(0); });
}

/// A touch that is down when the screen changes would end somewhere else than it began, so it ends here.
void Main::resize(glm::ivec2 screenSize) {
    if (screenSize == runtime_.screenSize)
        return;
    handle([&] {
        stage_.cancelTouches();
        App::setSize(screenSize.x, screenSize.y);
        injector_.get<AppResizeSignal>().dispatch(App::getStageSizeRect());
    });
}

void Main::report(const std::exception& error) {
    const std::string message = fmt::format("Uncaught Error: {}", error.what());
    writeLog(LogLevel::ERROR, message);
    injector_.get<UncaughtErrorSignal>().dispatch(message);
    if (std::exchange(isStartingUp_, false))
        runtime_.device.fail(error.what());
}

} // namespace tormalo
