/// Times the real program's frames from inside it: loaded before the game, it notes each frame's work on the main
/// thread, the share of it that went to the graphics driver, and its draw calls. `scripts/speed` reads what it writes.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <type_traits>

namespace {

constexpr int FRAMES_LOOKED_AT = 30;

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

bool isMainThread() {
    return gettid() == getpid();
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// One line a frame: when it began after launch, the main thread's time in it and in the driver, its draw calls, and
/// whether it was shown. The first frames that are shown also say how many of nine points across them are not black.
struct FrameLog {
    std::FILE* file = nullptr;
    long long launch = 0;
    long long frameStart = 0;
    long long frameCpu = 0;
    long long driverCpu = 0;
    long long driverEntered = 0;
    int drawCalls = 0;
    int framesShown = 0;
    bool isShown = false;

    FrameLog() {
        const char* path = std::getenv("TORMALO_FRAME_LOG");
        const char* launchedAt = std::getenv("TORMALO_LAUNCH_NS");
        if (!path || !launchedAt)
            return;
        file = std::fopen(path, "w");
        launch = std::atoll(launchedAt);
        frameStart = nanoseconds(CLOCK_REALTIME);
        std::fprintf(file, "loaded %.3f\n", static_cast<double>(frameStart - launch) / 1e6);
    }

    void endFrame() {
        const long long cpu = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
        std::fprintf(file, "frame %.3f %.3f %.3f %d %d\n", static_cast<double>(frameStart - launch) / 1e6,
                     static_cast<double>(cpu - frameCpu) / 1e6, static_cast<double>(driverCpu) / 1e6, drawCalls,
                     isShown ? 1 : 0);
        std::fflush(file);
        driverCpu = 0;
        drawCalls = 0;
        isShown = false;
    }

    void beginFrame() {
        frameStart = nanoseconds(CLOCK_REALTIME);
        frameCpu = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    }

    /// Before the picture is shown, while it is still in the back buffer.
    void noteShown() {
        isShown = true;
        if (++framesShown > FRAMES_LOOKED_AT)
            return;
        GLint box[4]{};
        glGetIntegerv(GL_VIEWPORT, box);
        int lit = 0;
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column) {
                std::array<unsigned char, 4> pixel{};
                glReadPixels(box[0] + box[2] * column / 4, box[1] + box[3] * row / 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                             pixel.data());
                lit += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
            }
        std::fprintf(file, "shown %.3f %d\n", static_cast<double>(nanoseconds(CLOCK_REALTIME) - launch) / 1e6, lit);
    }

    void enterDriver() { driverEntered = nanoseconds(CLOCK_THREAD_CPUTIME_ID); }
    void leaveDriver() { driverCpu += nanoseconds(CLOCK_THREAD_CPUTIME_ID) - driverEntered; }
};

FrameLog frames;

/// Runs a driver call, counting its time as the driver's.
template <class Call>
auto inDriver(Call call) {
    if (!frames.file || !isMainThread())
        return call();
    frames.enterDriver();
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        frames.leaveDriver();
    } else {
        auto result = call();
        frames.leaveDriver();
        return result;
    }
}

} // namespace

extern "C" {

/// The game reads the events once a frame, until there are none left: that is where one frame ends.
int SDL_PollEvent(SDL_Event* event) {
    static const auto real = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    const int result = real(event);
    if (result == 0 && frames.file && isMainThread()) {
        frames.endFrame();
        frames.beginFrame();
    }
    return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    inDriver([&] {
        if (frames.file && isMainThread())
            frames.noteShown();
        real(window);
    });
}

/// Where the driver renders in software the game shows only the parts of a frame that have changed, with a call that
/// it asks SDL for.
using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer realCopySubBuffer = nullptr;

void copySubBuffer(void* display, unsigned long window, int x, int y, int width, int height) {
    inDriver([&] {
        if (frames.file && isMainThread() && !frames.isShown)
            frames.noteShown();
        realCopySubBuffer(display, window, x, y, width, height);
    });
}

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto real = next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* function = real(name);
    if (function && std::string_view(name) == "glXCopySubBufferMESA") {
        realCopySubBuffer = reinterpret_cast<CopySubBuffer>(function);
        return reinterpret_cast<void*>(&copySubBuffer);
    }
    return function;
}

/// The driver's calls that the game makes, each counted as the driver's time. `result` is a type, which no parentheses
/// may enclose.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DRIVER_CALL(name, result, parameters, arguments)                                                               \
    result name parameters {                                                                                           \
        static const auto real = next<result(*) parameters>(#name);                                                    \
        return inDriver([&] { return real arguments; });                                                               \
    }
// NOLINTEND(bugprone-macro-parentheses)

DRIVER_CALL(glActiveTexture, void, (GLenum unit), (unit))
DRIVER_CALL(glBindBuffer, void, (GLenum target, GLuint buffer), (target, buffer))
DRIVER_CALL(glBindFramebuffer, void, (GLenum target, GLuint framebuffer), (target, framebuffer))
DRIVER_CALL(glBindTexture, void, (GLenum target, GLuint texture), (target, texture))
DRIVER_CALL(glBufferData, void, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
            (target, size, data, usage))
DRIVER_CALL(glClear, void, (GLbitfield mask), (mask))
DRIVER_CALL(glDeleteTextures, void, (GLsizei count, const GLuint* textures), (count, textures))
DRIVER_CALL(glDisable, void, (GLenum capability), (capability))
DRIVER_CALL(glEnable, void, (GLenum capability), (capability))
DRIVER_CALL(glFinish, void, (), ())
DRIVER_CALL(glScissor, void, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
DRIVER_CALL(glTexImage2D, void,
            (GLenum target, GLint level, GLint format, GLsizei width, GLsizei height, GLint border, GLenum pixelFormat,
             GLenum type, const void* pixels),
            (target, level, format, width, height, border, pixelFormat, type, pixels))
DRIVER_CALL(glTexParameteri, void, (GLenum target, GLenum name, GLint value), (target, name, value))
DRIVER_CALL(glTexSubImage2D, void,
            (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum pixelFormat,
             GLenum type, const void* pixels),
            (target, level, x, y, width, height, pixelFormat, type, pixels))
DRIVER_CALL(glUniform1iv, void, (GLint location, GLsizei count, const GLint* values), (location, count, values))
DRIVER_CALL(glUniform2f, void, (GLint location, GLfloat x, GLfloat y), (location, x, y))
DRIVER_CALL(glUseProgram, void, (GLuint program), (program))
DRIVER_CALL(glVertexAttribPointer, void,
            (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),
            (index, size, type, normalized, stride, pointer))
DRIVER_CALL(glViewport, void, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto real = next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++frames.drawCalls;
    inDriver([&] { real(mode, first, count); });
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto real = next<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ++frames.drawCalls;
    inDriver([&] { real(mode, count, type, indices); });
}
}
