#pragma once
/// Draws a frame's quads with OpenGL ES 2, one call for each batch, again only where they have changed.

#include "platform/desktop/FrameDamage.h"
#include "platform/desktop/PageCoverage.h"
#include "platform/desktop/PageLoader.h"

#include <unordered_map>

namespace tormalo {

/// Each frame, only what has changed in it is drawn again: a software renderer, which fills every pixel on the
/// processor, then fills few. The frame is kept on the surface where the surface keeps what was drawn on it from one
/// frame to the next, and otherwise in a texture of its own, which is copied to the surface whole.
///
/// Its GL context must be current at every call, and takes the renderer's textures and programs with it when it goes.
class GlRenderer {
public:
    GlRenderer(PageLoader& pages, glm::ivec2 screenSize, bool surfaceKeepsFrame);

    /// Takes over as much of the decoded pages as fits between two frames.
    void uploadSome();

    /// Waits for every page that was asked for.
    void uploadAll();

    /// Draws the frame where it differs from the last one. False, with nothing drawn, if it does not differ at all.
    bool render(const DrawList& list, glm::ivec2 surfaceSize);

    /// Draws the last frame again, all of it: for a window that was uncovered.
    void repaint(glm::ivec2 surfaceSize);

    /// The next frame is drawn whole, since the surface no longer shows the last: after a resize, or when the window
    /// was uncovered.
    void redrawAll() { damage_.redrawAll(); }

    /// The game's screen has a new size: what comes next is drawn anew, all of it, at this size.
    void setScreenSize(glm::ivec2 screenSize);

    /// Where the last frame drawn was drawn again, in pixels of the game's screen on the surface.
    const std::vector<PixelBox>& redrawn() const { return damage_.changed(); }

    /// The pixels of the surface that the last frame drawn has changed.
    std::vector<PixelBox> changedOnSurface() const;

    /// How many quads the last frame drawn has drawn, once for each box of it that they reach.
    std::size_t quadsDrawn() const { return quadsDrawn_; }

private:
    struct Page {
        unsigned texture = 0;
        bool hasArrived = false;
        /// Only of pages without mipmaps: a smaller copy would blur what is clear into what is not.
        std::optional<PageCoverage> coverage;
    };

    /// One draw call: the quads of a batch that reach a box of the damage.
    struct Pass {
        std::size_t box;
        PixelBox scissor;
        std::size_t batch;
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void upload(std::size_t byteBudget);
    void takeOver(PageId page, PageId copy);
    std::size_t uploadRows(PageLoader::Delivery& delivery, std::size_t byteBudget);
    void keepFrameOfSize(glm::ivec2 size);
    void drawChanges(glm::ivec2 corner, int targetHeight);
    std::size_t lowestSeen(const PixelBox& box) const;
    const PageCoverage* coverageOf(PageId page) const;
    void copyFrameTo(const Rect& area);

    PageLoader& loader_;
    glm::ivec2 screenSize_;
    bool surfaceKeepsFrame_;
    glm::ivec2 surfaceSize_{0, 0};
    bool canMipmap_;
    unsigned blankTexture_;
    std::unordered_map<PageId, Page> pages_;
    unsigned quadProgram_ = 0;
    unsigned copyProgram_ = 0;
    unsigned copyBuffer_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    FrameDamage damage_;
    glm::ivec2 frameSize_{0, 0};
    unsigned frameTexture_ = 0;
    unsigned framebuffer_ = 0;
    std::vector<Pass> passes_;
    std::vector<std::uint16_t> indices_; ///< Of the quads that each pass draws.
    std::size_t quadsDrawn_ = 0;
};

} // namespace tormalo
