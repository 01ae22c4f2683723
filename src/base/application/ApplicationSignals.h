#pragma once
/// The events of the application's life, and what is known about it.

#include "framework/context/Signal.h"
#include "platform/Geometry.h"

#include <string>

namespace tormalo {

/// Every config has been applied.
struct AppStartupSignal : Signal<> {};

/// The display stands and shows the splash: the game's own start-up may begin.
struct StartupCompleteSignal : Signal<> {};

struct AppActivateSignal : Signal<> {};
struct AppDeactivateSignal : Signal<> {};

/// Escape, or a phone's back key.
struct GoBackSignal : Signal<> {};

/// The application is about to end, and what the game holds is to be saved. It is not sent during the start-up, when
/// all that the game holds has just been read.
struct AppQuitSignal : Signal<> {};

/// The screen has a new size, given at (0, 0). Whatever is laid out against the screen follows it before the next
/// frame or touch.
struct AppResizeSignal : Signal<Rect> {};

/// An exception has escaped a frame or a touch; carries the line that was logged.
struct UncaughtErrorSignal : Signal<std::string> {};

struct ApplicationModel {
    bool isPause = false; ///< A match is paused, so coming back from the background must not start its board.
};

struct GpuDisplayModel {
    bool isStarted = true; ///< While it is false there are no frames and no touches.
};

} // namespace tormalo
