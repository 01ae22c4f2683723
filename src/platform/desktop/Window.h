#pragma once
/// The game's window, with its GL context and its events.

#include "platform/Device.h"
#include "platform/desktop/FrameDamage.h"

#include <memory>

namespace tormalo {

struct WindowOptions {
    bool fullscreen = false;
    std::optional<glm::ivec2> size; ///< Of the game's screen. None: what suits the desktop.
};

/// One lives at a time. The game's screen keeps its first size, whatever becomes of the window.
class Window {
public:
    /// Throws an error that says what is needed when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    void setIcon(const std::string& file);

    glm::ivec2 screenSize() const;
    glm::ivec2 surfaceSize() const;
    double dotsPerInch() const;

    /// Hands the touches, the wheel and changes of activity that have come up to the client.
    void deliverEvents(DeviceClient& client);

    /// Sleeps until there is an event, or for a moment.
    void awaitEvent();

    /// False once the window was closed or the process was told to end.
    bool isOpen() const;

    /// False while it is minimised or after it has lost the focus.
    bool isActive() const;

    /// True when it was uncovered or resized since the last `present`.
    bool isDamaged() const;

    /// True when showing a frame leaves it where it was drawn, so that the next one need only be drawn where it
    /// differs. That is so where the driver renders in software and can show a part of what it has drawn.
    bool keepsFrame() const;

    /// Shows what has been drawn: the parts given in pixels of the surface where it keeps its frame, else all of it.
    void present(const std::vector<PixelBox>& changed);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace tormalo
