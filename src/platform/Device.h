#pragma once
/// The two sides of the platform: the device as the game sees it, and the game as the device sees it.

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Http.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tormalo {

/// What is settled before the game starts and stays so.
struct DeviceFacts {
    glm::ivec2 screenSize{960, 640}; ///< At the start; `DeviceClient::resize` tells of each change.
    double dotsPerInch = 160;
    std::vector<std::string> languages; ///< Most preferred first, such as "de_AT" or "fr".
    std::string assetFolder;
    std::string dataFolder; ///< Where this user's saves live.
    std::uint64_t randomSeed = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Http& http() = 0;

    virtual double secondsSinceLaunch() const = 0;
    virtual std::int64_t millisecondsSince1970() const = 0;

    /// Opens an http, https or mailto address in the user's own program for it, and refuses any other.
    virtual void openLink(const std::string& address) = 0;

    /// Tells the user why the game cannot go on, and ends it after the current frame.
    virtual void fail(const std::string& reason) = 0;
};

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

struct TouchInput {
    int id; ///< The same for one finger from touching down to lifting.
    TouchPhase phase;
    Point position; ///< Screen pixels.
};

/// What the device's main loop drives. All calls come from one thread, one after another.
class DeviceClient {
public:
    virtual ~DeviceClient() = default;

    virtual void advance(double seconds) = 0;
    virtual const DrawList& draw() = 0;
    virtual void touch(const TouchInput& input) = 0;

    /// Positive `notches` turn towards the end of a list.
    virtual void wheel(Point position, double notches) = 0;

    virtual void setActive(bool active) = 0;

    /// Where the mouse pointer is now, whether a button is down or not; none once it has left the game's screen.
    virtual void hover(std::optional<Point> position) = 0;

    /// Whether what lies under the mouse pointer can be pressed, so that the pointer becomes a hand.
    virtual bool isPointerOnControl() const = 0;

    /// Escape, or a phone's back key: the way back from wherever the user is.
    virtual void goBack() = 0;

    /// The window is closing or the process was told to end: the game keeps what it holds. Nothing follows.
    virtual void quit() = 0;

    /// The screen has a new size in pixels, as when the window is resized, maximised or made full screen.
    virtual void resize(glm::ivec2 screenSize) = 0;
};

} // namespace tormalo
