/*
 * Draws quads with `GlRenderer` on an EGL surface in memory and keeps the result as a bitmap. The
 * page loader exists from the start, so pages can be asked for before there is any GL; the first
 * frame makes the context and then the renderer, which needs a current one. Pixels and PNG files
 * come from the bitmap that `render` reads back, while the counts and the redrawn boxes are asked
 * of the renderer, and are empty or zero before it exists.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/PictureFiles.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace tormalo {
namespace {

void require(bool hasWorked) {
    if (!hasWorked)
        throw std::runtime_error(fmt::format(
            "Drawing without a display needs Mesa's EGL (libegl-mesa0, libgl1-mesa-dri): error {:#x}", eglGetError()));
}

/// A GL context with a surface in memory. The display is shared by all of them, and stays open.
class MemoryContext {
public:
    explicit MemoryContext(glm::ivec2 size) {
        require(eglInitialize(display_, nullptr, nullptr));
        config_ = chooseConfig();
        surface_ = makeSurface(size);
        const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version.data());
        require(surface_ != EGL_NO_SURFACE && context_ != EGL_NO_CONTEXT);
    }

    ~MemoryContext() {
        // A context that is still current is only marked for deletion, so it is released from the
        // thread first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglDestroySurface(display_, surface_);
    }

    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    void makeCurrent() const { require(eglMakeCurrent(display_, surface_, surface_, context_)); }

    /// The context, and with it the pages, stays; only the surface is new.
    void resize(glm::ivec2 size) {
        // The old surface is still current here, so it is destroyed only once the new one has
        // taken its place.
        const EGLSurface old = std::exchange(surface_, makeSurface(size));
        require(surface_ != EGL_NO_SURFACE);
        makeCurrent();
        eglDestroySurface(display_, old);
    }

private:
    EGLConfig chooseConfig() const {
        const std::array wanted{EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES2_BIT,
                                EGL_RED_SIZE,
                                8,
                                EGL_ALPHA_SIZE,
                                8,
                                EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // The call also succeeds when no config matches, so the count has to be looked at too.
        require(eglChooseConfig(display_, wanted.data(), &config, 1, &count) && count == 1);
        return config;
    }

    EGLSurface makeSurface(glm::ivec2 size) const {
        const std::array dimensions{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        return eglCreatePbufferSurface(display_, config_, dimensions.data());
    }

    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config_ = nullptr;
    EGLSurface surface_;
    EGLContext context_;
};

/// Pages are loaded when a frame is drawn, so the game has nothing to wait for.
struct PatientPageLoader : PageLoader {
    bool isLoading() const override { return false; }
};

Bitmap readFrame(glm::ivec2 size) {
    Bitmap frame(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
    // GL hands over the bottom row first, so the rows trade places from the outside in: of 5 rows,
    // 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::ranges::swap_ranges(frame.row(y), frame.row(size.y - 1 - y));
    return frame;
}

} // namespace

// The order of the members matters: the constructor fills the first two by place, `renderUnread`
// unpacks all six, and destruction runs backwards, so the renderer goes before the context and the
// pages that it uses.
struct OffscreenRenderer::State {
    glm::ivec2 size;
    bool surfaceKeepsFrame;
    PatientPageLoader pages;
    std::optional<MemoryContext> context;
    std::optional<GlRenderer> renderer;
    Bitmap frame;
};

OffscreenRenderer::OffscreenRenderer(glm::ivec2 screenSize, bool surfaceKeepsFrame)
    : state_(new State{screenSize, surfaceKeepsFrame}) {}

OffscreenRenderer::~OffscreenRenderer() = default;

Graphics& OffscreenRenderer::graphics() {
    return state_->pages;
}

void OffscreenRenderer::render(const DrawList& list) {
    renderUnread(list);
    state_->frame = readFrame(state_->size);
}

void OffscreenRenderer::renderUnread(const DrawList& list) {
    auto& [size, surfaceKeepsFrame, pages, context, renderer, frame] = *state_;
    if (!context)
        context.emplace(size);
    // Another renderer on this thread may have made its own context current since the last frame,
    // or left none current when it went.
    context->makeCurrent();
    if (!renderer)
        renderer.emplace(pages, size, surfaceKeepsFrame);
    renderer->uploadAll();
    renderer->render(list, size);
    // GL may return before it has drawn, so the wait makes a caller's timing cover the drawing
    // itself.
    glFinish();
}

void OffscreenRenderer::setScreenSize(glm::ivec2 screenSize) {
    State& state = *state_;
    state.size = screenSize;
    // Resizing also makes the context current, which the renderer needs next. Before the first
    // frame neither exists, and storing the size is enough, since both are then made with it.
    if (state.context)
        state.context->resize(state.size);
    if (state.renderer)
        state.renderer->setScreenSize(state.size);
}

void OffscreenRenderer::redrawAll() {
    if (state_->renderer)
        state_->renderer->redrawAll();
}

std::vector<PixelBox> OffscreenRenderer::redrawn() const {
    return state_->renderer ? state_->renderer->redrawn() : std::vector<PixelBox>{};
}

std::size_t OffscreenRenderer::quadsDrawn() const {
    return state_->renderer ? state_->renderer->quadsDrawn() : 0;
}

std::int64_t OffscreenRenderer::pixelsFilled() const {
    return state_->renderer ? state_->renderer->pixelsFilled() : 0;
}

std::uint32_t OffscreenRenderer::pixelAt(int x, int y) const {
    const Bitmap& frame = state_->frame;
    if (x < 0 || y < 0 || x >= frame.size.x || y >= frame.size.y)
        throw std::out_of_range(fmt::format("No pixel has been drawn at {}, {}", x, y));
    // Alpha is left out: the bytes 18, 52 and 86 give 0x123456.
    const auto pixel = frame.row(y).subspan(Bitmap::CHANNELS * x);
    return pixel[0] << 16U | pixel[1] << 8U | pixel[2];
}

void OffscreenRenderer::savePng(const std::string& path) const {
    writePng(state_->frame, path);
}

} // namespace tormalo
