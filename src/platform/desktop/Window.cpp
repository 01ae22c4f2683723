#include "platform/desktop/Window.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/PictureFiles.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <map>
#include <utility>

namespace tormalo {
namespace {

constexpr int MOUSE_TOUCH_ID = -1;
constexpr int MAX_ICON_SIDE = 1024;
constexpr float USUAL_DOTS_PER_INCH = 96;

/// A signal that reaches another thread does not wake this one, so it never sleeps for long.
constexpr int LONGEST_SLEEP_MILLISECONDS = 250;

/// The default window is a whole number of these steps, which have the design's proportions.
constexpr glm::ivec2 SIZE_STEP{120, 80};
constexpr int MIN_SIZE_STEPS = 4;
constexpr double SHARE_OF_DESKTOP = 0.85;

/// Below this the menus' buttons would be too small to press, in the window's points.
constexpr glm::ivec2 MIN_WINDOW_SIZE{640, 480};

/// SDL makes a closing of SIGTERM and SIGINT; a hang-up, from a terminal that closes or a session that ends, is one
/// too.
volatile std::sig_atomic_t hasHungUp = 0;

/// Keeps SDL's video running, on a real display unless another driver was asked for.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_APP_NAME, "Tormalo");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || hasFallenBack()) {
            SDL_Quit();
            throw std::runtime_error("There is no display: Tormalo needs an X11 or Wayland desktop. "
                                     "To run it without one: xvfb-run -a -s '-screen 0 1280x720x24' ./run");
        }
        SDL_StopTextInput();
        std::signal(SIGHUP, [](int) { hasHungUp = 1; });
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    static bool hasFallenBack() {
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (!wanted || !*wanted) && (driver == "offscreen" || driver == "dummy");
    }
};

/// Full screen fills the desktop by itself, and leaving it gives back a window of this size.
glm::ivec2 firstWindowSize(const WindowOptions& options) {
    if (options.size)
        return *options.size;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const glm::ivec2 steps = Point(desktop.w, desktop.h) * SHARE_OF_DESKTOP / Point(SIZE_STEP);
    return SIZE_STEP * std::max(std::min(steps.x, steps.y), MIN_SIZE_STEPS);
}

SDL_Window* createWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = firstWindowSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow("Tormalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

std::optional<KeyAction> keyAction(SDL_Keycode key, Uint16 modifiers) {
    const bool isAltAlone = (modifiers & KMOD_ALT) != 0 && (modifiers & (KMOD_CTRL | KMOD_GUI)) == 0;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyAction::GO_BACK;
    case SDLK_F11: return KeyAction::TOGGLE_FULL_SCREEN;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return isAltAlone ? std::optional(KeyAction::TOGGLE_FULL_SCREEN) : std::nullopt;
    default: return std::nullopt;
    }
}

/// Shows a part of what has been drawn, and leaves all of it where it is, on X11 with Mesa's drivers.
struct PartPresenter {
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
    using ErrorHandler = int (*)(Display*, XErrorEvent*);

    Display* display = nullptr;
    ::Window window = 0;
    CopySubBuffer copy = nullptr;

    /// A window that shrinks as a frame is drawn leaves the game a frame behind: it copies parts that the driver's new,
    /// smaller picture of the window does not hold, the driver's request to show them fails, and Xlib's own handler
    /// would end the program over it. Such a copy is lost instead, and the next frame is shown whole.
    static inline std::atomic<bool> hasLostAPart = false;
    static inline ErrorHandler previousHandler = nullptr;
    static inline int sharedMemoryRequest = -1;
    static constexpr int PUT_IMAGE_REQUEST = 72; ///< the core protocol's, where the driver has no shared memory

    static int onError(Display* display, XErrorEvent* error) {
        if (error->request_code == PUT_IMAGE_REQUEST || error->request_code == sharedMemoryRequest) {
            hasLostAPart = true;
            return 0;
        }
        return previousHandler ? previousHandler(display, error) : 0;
    }

    /// SDL has loaded Xlib for itself, so its functions are looked up there.
    static void catchLostParts(Display* display) {
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        const auto setHandler =
            xlib ? reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(xlib, "XSetErrorHandler")) : nullptr;
        const auto queryExtension =
            xlib ? reinterpret_cast<int (*)(Display*, const char*, int*, int*, int*)>(dlsym(xlib, "XQueryExtension"))
                 : nullptr;
        if (!setHandler || !queryExtension) {
            logWarning("A window that shrinks may end the game: Xlib's error handler cannot be replaced");
            return;
        }
        int firstEvent = 0, firstError = 0;
        if (!queryExtension(display, "MIT-SHM", &sharedMemoryRequest, &firstEvent, &firstError))
            sharedMemoryRequest = -1;
        previousHandler = setHandler(&onError);
    }

    /// None unless the driver renders in software: a graphics card draws a whole frame for nothing, and in step with
    /// the display, which a part does not wait for.
    static std::optional<PartPresenter> of(SDL_Window* window) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
            return std::nullopt;
        const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        const auto currentContext = reinterpret_cast<void* (*)()>(function("glXGetCurrentContext"));
        const auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(function("glXQueryExtensionsString"));
        const auto rendererFact =
            reinterpret_cast<int (*)(int, unsigned*)>(function("glXQueryCurrentRendererIntegerMESA"));
        Display* display = system.info.x11.display;
        if (!currentContext || !currentContext() || !extensions || !rendererFact)
            return std::nullopt;
        const std::string_view offered = extensions(display, DefaultScreen(display));
        constexpr int ACCELERATED = 0x8186;
        unsigned isAccelerated = 1;
        if (offered.find("GLX_MESA_copy_sub_buffer") == std::string_view::npos ||
            offered.find("GLX_MESA_query_renderer") == std::string_view::npos ||
            !rendererFact(ACCELERATED, &isAccelerated) || isAccelerated)
            return std::nullopt;
        catchLostParts(display);
        return PartPresenter{display, system.info.x11.window,
                             reinterpret_cast<CopySubBuffer>(function("glXCopySubBufferMESA"))};
    }
};

using Cursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

} // namespace

std::optional<KeyAction> keyActionNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Uint16>, 4> MODIFIERS{
        {{"alt", KMOD_LALT}, {"ctrl", KMOD_LCTRL}, {"shift", KMOD_LSHIFT}, {"gui", KMOD_LGUI}}};
    Uint16 modifiers = 0;
    // The last part is the key, which may itself be "+".
    for (std::size_t plus = name.find('+'); plus != std::string_view::npos && plus + 1 < name.size();
         plus = name.find('+')) {
        const auto modifier = std::ranges::find_if(MODIFIERS, [&](const auto& known) {
            return std::ranges::equal(known.first, name.substr(0, plus),
                                      [](char one, unsigned char other) { return one == std::tolower(other); });
        });
        if (modifier == MODIFIERS.end())
            throw std::runtime_error(fmt::format("There is no modifier \"{}\"", name.substr(0, plus)));
        modifiers |= modifier->second;
        name.remove_prefix(plus + 1);
    }
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN)
        throw std::runtime_error(fmt::format("There is no key \"{}\"", name));
    return keyAction(key, modifiers);
}

struct Window::State {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    glm::ivec2 screenSize{};
    bool isSizeFixed = false;
    bool isOpen = true;
    bool isDamaged = true;
    bool isMinimised = false;
    bool isHidden = false;
    std::map<int, Point> touches; ///< Where the fingers that are down were last.
    Cursor arrow{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_FreeCursor};
    Cursor hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
    bool isHand = false;
    std::optional<PartPresenter> partPresenter;
    glm::ivec2 presentedSize{0, 0};

    /// A window that can be seen plays on beside the one that has the focus.
    bool isActive() const { return !isMinimised && !isHidden; }

    glm::ivec2 surfaceSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// `share` runs from 0 to 1 across the window.
    Point fingerOnScreen(Point share) const {
        const Letterbox letterbox{screenSize, surfaceSize()};
        return letterbox.screenToSurface().inverted()(share * Point(letterbox.surfaceSize));
    }

    /// The mouse counts in the window's points, which are several pixels each on a HiDPI display.
    Point mouseOnScreen(int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return fingerOnScreen(Point(x, y) / Point(points));
    }

    bool accepts(Point position) const { return isActive() && Rect::between({0, 0}, screenSize).contains(position); }

    void handle(const SDL_Event& event, DeviceClient& client);
    void handleWindow(const SDL_WindowEvent& event, DeviceClient& client);
    void handleButton(const SDL_MouseButtonEvent& event, TouchPhase phase, DeviceClient& client);
    void handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, DeviceClient& client);
    void handleWheel(const SDL_MouseWheelEvent& event, DeviceClient& client) const;
    void handleKey(const SDL_KeyboardEvent& event, DeviceClient& client);
    void touch(const TouchInput& input, DeviceClient& client);
    void hover(Point position, DeviceClient& client) const;
    void toggleFullScreen();
};

void Window::State::handle(const SDL_Event& event, DeviceClient& client) {
    switch (event.type) {
    case SDL_QUIT: isOpen = false; break;
    case SDL_WINDOWEVENT: handleWindow(event.window, client); break;
    case SDL_MOUSEBUTTONDOWN: handleButton(event.button, TouchPhase::BEGAN, client); break;
    case SDL_MOUSEBUTTONUP: handleButton(event.button, TouchPhase::ENDED, client); break;
    case SDL_MOUSEMOTION: {
        const Point position = mouseOnScreen(event.motion.x, event.motion.y);
        touch({MOUSE_TOUCH_ID, TouchPhase::MOVED, position}, client);
        hover(position, client);
        break;
    }
    case SDL_MOUSEWHEEL: handleWheel(event.wheel, client); break;
    case SDL_FINGERDOWN: handleFinger(event.tfinger, TouchPhase::BEGAN, client); break;
    case SDL_FINGERMOTION: handleFinger(event.tfinger, TouchPhase::MOVED, client); break;
    case SDL_FINGERUP: handleFinger(event.tfinger, TouchPhase::ENDED, client); break;
    case SDL_KEYDOWN: handleKey(event.key, client); break;
    default: break;
    }
}

void Window::State::handleWindow(const SDL_WindowEvent& event, DeviceClient& client) {
    const bool wasActive = isActive();
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED: isDamaged = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        isDamaged = true;
        // The touches that come after it belong to the new screen.
        if (!isSizeFixed && surfaceSize() != screenSize)
            client.resize(screenSize = surfaceSize());
        break;
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: isMinimised = false; break;
    case SDL_WINDOWEVENT_HIDDEN: isHidden = true; break;
    case SDL_WINDOWEVENT_SHOWN: isHidden = false; break;
    // Some window managers restore without saying so, but what has the focus is surely seen.
    case SDL_WINDOWEVENT_FOCUS_GAINED: isHidden = isMinimised = false; break;
    case SDL_WINDOWEVENT_LEAVE: client.hover(std::nullopt); break;
    default: break;
    }
    if (isActive() == wasActive)
        return;
    for (const auto& [id, position] : std::exchange(touches, {}))
        client.touch({id, TouchPhase::CANCELLED, position});
    // Where the pointer is comes again with its next move.
    client.hover(std::nullopt);
    client.setActive(isActive());
}

void Window::State::handleButton(const SDL_MouseButtonEvent& event, TouchPhase phase, DeviceClient& client) {
    if (event.button == SDL_BUTTON_LEFT)
        touch({MOUSE_TOUCH_ID, phase, mouseOnScreen(event.x, event.y)}, client);
}

void Window::State::handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, DeviceClient& client) {
    touch({static_cast<int>(event.fingerId), phase, fingerOnScreen({event.x, event.y})}, client);
}

void Window::State::handleWheel(const SDL_MouseWheelEvent& event, DeviceClient& client) const {
    // Down and to the right both lead towards the end of a list.
    if (const Point position = mouseOnScreen(event.mouseX, event.mouseY); accepts(position))
        client.wheel(position, event.preciseX - event.preciseY);
}

/// A held key repeats, but each press goes back only one step.
void Window::State::handleKey(const SDL_KeyboardEvent& event, DeviceClient& client) {
    if (event.repeat)
        return;
    const auto action = keyAction(event.keysym.sym, event.keysym.mod);
    if (action == KeyAction::GO_BACK && isActive())
        client.goBack();
    else if (action == KeyAction::TOGGLE_FULL_SCREEN)
        toggleFullScreen();
}

void Window::State::hover(Point position, DeviceClient& client) const {
    client.hover(accepts(position) ? std::optional(position) : std::nullopt);
}

/// Full screen is the desktop's size, so that nothing else on the desktop changes.
void Window::State::toggleFullScreen() {
    const bool isFull = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarning("The window cannot {} full screen: {}", isFull ? "leave" : "go to", SDL_GetError());
    isDamaged = true;
}

/// A touch begins only on the game's screen, but is followed onto the bars and out of the window.
void Window::State::touch(const TouchInput& input, DeviceClient& client) {
    if (input.phase == TouchPhase::BEGAN ? !accepts(input.position) : !touches.contains(input.id))
        return;
    if (input.phase == TouchPhase::ENDED)
        touches.erase(input.id);
    else
        touches[input.id] = input.position;
    client.touch(input);
}

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>()) {
    state_->window.reset(createWindow(options));
    if (state_->window)
        state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    if (!state_->context)
        throw std::runtime_error(
            fmt::format("There is no OpenGL ES 2 ({}): Tormalo needs a graphics driver, or Mesa's software renderer "
                        "(libgl1-mesa-dri). Under Xvfb, ask for 24 bits: xvfb-run -a -s '-screen 0 1280x720x24' ./run",
                        SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    // A screen of a fixed size keeps its look in a window of any size.
    state_->isSizeFixed = options.size.has_value();
    if (!state_->isSizeFixed)
        SDL_SetWindowMinimumSize(state_->window.get(), MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
    state_->partPresenter = PartPresenter::of(state_->window.get());
    state_->screenSize = options.size.value_or(state_->surfaceSize());
}

Window::~Window() = default;

void Window::setIcon(const std::string& file) {
    try {
        Bitmap icon = decodePicture(readFile(file), MAX_ICON_SIDE);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.bytes.data(), icon.size.x, icon.size.y, 32, static_cast<int>(icon.rowBytes()), SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(state_->window.get(), surface);
        SDL_FreeSurface(surface);
    } catch (const std::runtime_error& fault) {
        logWarning("The window has no icon: {}", fault.what());
    }
}

glm::ivec2 Window::screenSize() const {
    return state_->screenSize;
}

glm::ivec2 Window::surfaceSize() const {
    return state_->surfaceSize();
}

double Window::dotsPerInch() const {
    // Projectors and virtual displays report sizes that mean nothing.
    float reported = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state_->window.get()), &reported, nullptr, nullptr);
    return std::clamp(reported, USUAL_DOTS_PER_INCH, 4 * USUAL_DOTS_PER_INCH);
}

void Window::deliverEvents(DeviceClient& client) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        state_->handle(event, client);
    if (hasHungUp)
        state_->isOpen = false;
}

void Window::awaitEvent() {
    SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MILLISECONDS);
}

bool Window::isOpen() const {
    return state_->isOpen;
}

bool Window::isActive() const {
    return state_->isActive();
}

bool Window::isDamaged() const {
    return state_->isDamaged && !state_->isMinimised;
}

bool Window::keepsFrame() const {
    return state_->partPresenter.has_value();
}

void Window::present(const std::vector<PixelBox>& changed) {
    const auto& presenter = state_->partPresenter;
    const glm::ivec2 size = state_->surfaceSize();
    const bool hasLostAPart = PartPresenter::hasLostAPart.exchange(false);
    if (presenter && size == state_->presentedSize && !hasLostAPart) {
        for (const PixelBox& box : changed)
            presenter->copy(presenter->display, presenter->window, box.low.x, size.y - box.high.y,
                            box.high.x - box.low.x, box.high.y - box.low.y);
        state_->isDamaged = false;
        return;
    }
    SDL_GL_SwapWindow(state_->window.get());
    // The driver takes a new size of the window only as it swaps, and what it kept of the frame is gone then.
    state_->isDamaged = presenter && (size != state_->presentedSize || hasLostAPart);
    state_->presentedSize = size;
}

void Window::setHandPointer(bool isHand) {
    if (std::exchange(state_->isHand, isHand) != isHand)
        SDL_SetCursor(isHand ? state_->hand.get() : state_->arrow.get());
}

} // namespace tormalo
