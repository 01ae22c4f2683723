#include "platform/desktop/DesktopDevice.h"

#include "platform/Log.h"
#include "platform/desktop/Desktop.h"

#include <malloc.h>

#include <random>
#include <thread>

namespace tormalo {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::chrono::nanoseconds FRAME_TIME{1'000'000'000 / 60};

/// After a stall the game goes on where it was, instead of leaping ahead.
constexpr Seconds LONGEST_FRAME{0.1};

/// Blocks of this size go back to the system when they are freed. Left alone, glibc would keep the decoded pages' room.
constexpr int LARGE_BLOCK_BYTES = 256 << 10;

std::string dataFolderOf(const DesktopOptions& options) {
    return options.dataFolder.empty() ? desktop::dataFolder() : options.dataFolder;
}

/// A folder that can't be made is no other copy's either: the saves then say why nothing is kept.
std::optional<FolderClaim> claim(const std::string& folder) {
    try {
        return std::make_optional<FolderClaim>(folder);
    } catch (const FolderTaken&) {
        throw;
    } catch (const std::exception& fault) {
        logInfo("No other copy of the game is kept from the saves: {}", fault.what());
        return std::nullopt;
    }
}

DeviceFacts gatherFacts(const DesktopOptions& options, const Window& window) {
    std::random_device entropy;
    return {
        .screenSize = window.screenSize(),
        .dotsPerInch = window.dotsPerInch(),
        .languages = options.language.empty() ? desktop::languages() : std::vector{options.language},
        .assetFolder = options.assetFolder.empty() ? desktop::assetFolder() : options.assetFolder,
        .dataFolder = dataFolderOf(options),
        .randomSeed = std::uniform_int_distribution<std::uint64_t>()(entropy),
    };
}

} // namespace

DesktopDevice::DesktopDevice(const DesktopOptions& options)
    : dataClaim_(claim(dataFolderOf(options))), window_(options.window), facts_(gatherFacts(options, window_)) {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    window_.setIcon(facts_.assetFolder + "/builtin/icon.png");
}

void DesktopDevice::run(DeviceClient& client) {
    while (isRunning()) {
        audio_.setSuspended(!window_.isActive());
        if (window_.isActive())
            runInForeground(client);
        else
            sleepInBackground(client);
    }
    if (failure_)
        throw std::runtime_error(*failure_);
    client.quit();
}

double DesktopDevice::secondsSinceLaunch() const {
    return Seconds(Clock::now() - launch_).count();
}

std::int64_t DesktopDevice::millisecondsSince1970() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void DesktopDevice::openLink(const std::string& address) {
    desktop::openLink(address);
}

void DesktopDevice::fail(const std::string& reason) {
    failure_ = failure_.value_or(reason);
}

void DesktopDevice::runInForeground(DeviceClient& client) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (isRunning() && window_.isActive()) {
        const Clock::time_point now = Clock::now();
        client.advance(std::min<Seconds>(now - lastFrame, LONGEST_FRAME).count());
        lastFrame = now;

        renderer_.uploadSome();
        if (window_.isDamaged())
            renderer_.redrawAll();
        const DrawList& list = client.draw();
        window_.setHandPointer(client.isPointerOnControl());
        if (renderer_.render(list, window_.surfaceSize()))
            window_.present(renderer_.changedOnSurface());
        // What made a whole new picture, a new screen or a match's start, the graphics driver's compiling of its
        // shaders among it, leaves memory freed in the midst of what is in use, which the C library keeps for itself.
        // It goes back to the system once the screen draws only in parts again, in a frame that has time to spare.
        if (hasDrawnWhole_ && !renderer_.drewWhole())
            malloc_trim(0);
        hasDrawnWhole_ = renderer_.drewWhole();

        // The display's own rhythm is no clock: it may be faster or absent, and a still screen does not wait for it.
        nextFrame = std::max(nextFrame + FRAME_TIME, Clock::now());
        std::this_thread::sleep_until(nextFrame);
        deliverEvents(client);
    }
}

void DesktopDevice::sleepInBackground(DeviceClient& client) {
    while (isRunning() && !window_.isActive()) {
        if (window_.isDamaged()) {
            renderer_.repaint(window_.surfaceSize());
            window_.present(renderer_.changedOnSurface());
        }
        window_.awaitEvent();
        deliverEvents(client);
    }
}

/// The window tells the game of a new screen, from a resize, a maximise or a change to or from full screen, among the
/// touches; the renderer follows before the next picture.
void DesktopDevice::deliverEvents(DeviceClient& client) {
    window_.deliverEvents(client);
    if (window_.screenSize() != screenSize_)
        renderer_.setScreenSize(screenSize_ = window_.screenSize());
}

} // namespace tormalo
