#pragma once
/// The game's window, with its GL context and its events.

#include "platform/Device.h"
#include "platform/desktop/FrameDamage.h"

#include <memory>
#include <string_view>

namespace tormalo {

/// What a key asks of the window or of the game.
enum class KeyAction { GO_BACK, TOGGLE_FULL_SCREEN };

/// A key as SDL names it, after "alt+", "ctrl+", "shift+" or "gui+" for each modifier held, such as "alt+Return". None
/// for a key that asks for nothing; throws for a name that SDL does not know.
std::optional<KeyAction> keyActionNamed(std::string_view name);

struct WindowOptions {
    bool fullscreen = false;
    std::optional<glm::ivec2> size; ///< Of the game's screen, which then keeps it. None: the window's, as it changes.
};

/// One lives at a time. A screen of a fixed size is shown as large as fits, between black bars.
class Window {
public:
    /// Throws an error that says what is needed when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    void setIcon(const std::string& file);

    /// Follows the window's size in pixels unless the options fixed it.
    glm::ivec2 screenSize() const;
    glm::ivec2 surfaceSize() const;
    double dotsPerInch() const;

    /// Hands the touches, the wheel, the pointer, the keys, changes of activity and of the screen's size that have come
    /// up to the client. F11 and Alt+Enter are the window's own: they put it into full screen and out again.
    void deliverEvents(DeviceClient& client);

    /// Sleeps until there is an event, or for a moment.
    void awaitEvent();

    /// False once the window was closed or the process was told to end.
    bool isOpen() const;

    /// False while it is minimised or hidden. Another window may have the focus.
    bool isActive() const;

    /// True when it was uncovered or resized since the last `present`.
    bool isDamaged() const;

    /// True when showing a frame leaves it where it was drawn, so that the next one need only be drawn where it
    /// differs. That is so where the driver renders in software and can show a part of what it has drawn.
    bool keepsFrame() const;

    /// Shows what has been drawn: the parts given in pixels of the surface where it keeps its frame, else all of it.
    void present(const std::vector<PixelBox>& changed);

    /// A hand over what can be pressed, the usual arrow elsewhere.
    void setHandPointer(bool isHand);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace tormalo
