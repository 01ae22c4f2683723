#pragma once
/// The device that players have: a window on a Linux desktop, and the main loop that drives the game in it.

#include "platform/UserFiles.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Window.h"

#include <chrono>

namespace tormalo {

/// What is left empty, the desktop decides.
struct DesktopOptions {
    WindowOptions window;
    std::string language;
    std::string dataFolder;
    std::string assetFolder;
};

class DesktopDevice : public Device {
public:
    /// Holds the data folder for the whole run and opens the window, or throws an error that says what is needed for
    /// them: another copy of the game that holds the folder comes first.
    explicit DesktopDevice(const DesktopOptions& options);

    /// Drives the client until the window is closed or the process is told to end (SIGTERM, SIGINT and SIGHUP come as a
    /// closing), and then lets it quit. After a `fail` it throws the reason instead.
    void run(DeviceClient& client);

    const DeviceFacts& facts() const override { return facts_; }
    Graphics& graphics() override { return pages_; }
    Audio& audio() override { return audio_; }
    Http& http() override { return http_; }
    double secondsSinceLaunch() const override;
    std::int64_t millisecondsSince1970() const override;
    void openLink(const std::string& address) override;
    void fail(const std::string& reason) override;

private:
    using Clock = std::chrono::steady_clock;

    void runInForeground(DeviceClient& client);
    void sleepInBackground(DeviceClient& client);
    bool isRunning() const { return window_.isOpen() && !failure_; }
    void deliverEvents(DeviceClient& client);

    Clock::time_point launch_ = Clock::now();
    std::optional<FolderClaim> dataClaim_;
    Window window_;
    DeviceFacts facts_;
    MixerAudio audio_;
    PageLoader pages_;
    CurlHttp http_;
    glm::ivec2 screenSize_ = facts_.screenSize;
    GlRenderer renderer_{pages_, screenSize_, window_.keepsFrame()};
    std::optional<std::string> failure_;
    bool hasDrawnWhole_ = false;
};

} // namespace tormalo
