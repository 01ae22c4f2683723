#pragma once
/// The root of a running game: it owns the context and the stage, and turns the device's events into theirs.

#include "base/application/ApplicationSignals.h"
#include "base/application/Config.h"
#include "base/application/Runtime.h"
#include "base/application/Settings.h"

namespace tormalo {

/// An exception that escapes a frame or a touch is logged and the game goes on. One that stops the start-up ends the
/// game through `Device::fail`, since nothing but the splash would ever be shown.
class Main : public DeviceClient {
public:
    using ApplyConfig = void (*)(Injector&);

    /// Applies `AppConfig`, then the game's config, and begins the start-up.
    Main(Device& device, ConfigStatic config, Settings settings, ApplyConfig gameConfig);
    ~Main() override;

    void advance(double seconds) override;
    const DrawList& draw() override;
    void touch(const TouchInput& input) override;
    void wheel(Point position, double notches) override;
    void setActive(bool active) override;
    void hover(std::optional<Point> position) override;
    bool isPointerOnControl() const override { return stage_.pointedAt() != nullptr; }
    void goBack() override;
    void quit() override;
    void resize(glm::ivec2 screenSize) override;

    Injector& injector() { return injector_; }

private:
    template <class Event>
    void handle(Event event);
    void report(const std::exception& error);
    bool isDisplayStarted() { return injector_.get<GpuDisplayModel>().isStarted; }

    Runtime runtime_;
    Settings settings_;
    Stage stage_;
    Injector injector_;
    CommandMap commands_{injector_};
    MediatorMap mediators_{injector_, stage_};
    Subscription splashRemoved_;
    bool isStartingUp_ = true;
};

} // namespace tormalo
