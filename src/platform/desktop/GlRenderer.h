#pragma once
/// Draws a frame's quads with OpenGL ES 2, one call for each batch, again only where they have changed.

#include "platform/desktop/FrameDamage.h"
#include "platform/desktop/PageCoverage.h"
#include "platform/desktop/PageLoader.h"

#include <glm/mat2x2.hpp>

#include <optional>
#include <unordered_map>

namespace tormalo {

/// A quad as the painter makes it, a parallelogram in the frame's pixels with its page's texels laid straight across
/// it, and what a box of the frame takes of it.
class QuadShape {
public:
    /// None for a quad that is not a parallelogram, or has no area.
    static std::optional<QuadShape> of(const Vertex* corners, glm::vec2 scale);

    /// Whether the box lies wholly within the quad.
    bool holds(const PixelBox& box) const;

    /// The texels of a page of `size` that the quad samples within the box, a texel a side more for the filtering.
    TexelBox texelsWithin(const PixelBox& box, glm::ivec2 size) const;

private:
    QuadShape(glm::vec2 corner, glm::mat2 toShare, glm::vec2 uvCorner, glm::mat2 uvSides)
        : corner_(corner), toShare_(toShare), uvCorner_(uvCorner), uvSides_(uvSides) {}

    std::array<glm::vec2, 4> sharesOf(const PixelBox& box) const;

    glm::vec2 corner_;
    glm::mat2 toShare_;
    glm::vec2 uvCorner_;
    glm::mat2 uvSides_;
};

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

    /// Whether the last frame was drawn again whole: after a change of screen, a page's arrival or a resize.
    bool drewWhole() const { return damage_.changedAll(); }

    /// Where the last frame drawn was drawn again, in pixels of the game's screen on the surface.
    const std::vector<PixelBox>& redrawn() const { return damage_.changed(); }

    /// The pixels of the surface that the last frame drawn has changed.
    std::vector<PixelBox> changedOnSurface() const;

    /// How many quads the last frame drawn has drawn, once for each part of it drawn again that they reach.
    std::size_t quadsDrawn() const { return quadsDrawn_; }

    /// The pixels that those quads have filled, each as often as it was filled: where each quad's box meets the part it
    /// is drawn in, which a quad turned askew fills a little less than.
    std::int64_t pixelsFilled() const { return pixelsFilled_; }

private:
    struct Page {
        unsigned texture = 0;
        bool hasArrived = false;
        /// Of the page itself. Where it has mipmaps, it tells only where the page's pictures have ink: a smaller copy
        /// blurs what is clear into what is not.
        std::optional<PageCoverage> coverage;
        bool hasMipmaps = false;
    };

    /// A quad that reaches a box of the damage, and what tells where within the box it can be seen.
    struct Reach {
        std::size_t quad;
        std::size_t batch;
        const PageCoverage* coverage; ///< None where it is not known.
        std::optional<QuadShape> shape;
        bool canHide; ///< Its tint is opaque: where its texels are solid, nothing under it shows.
    };

    /// A part of a box in which the same quad hides all under it, or none does.
    struct Piece {
        PixelBox area;
        std::optional<std::size_t> hider; ///< In `reaches_`.
    };

    /// A quad of a region, and its batch.
    struct RegionQuad {
        std::size_t quad;
        std::size_t batch;
    };

    /// A part of a box and the quads that draw it, from `first` in `regionQuads_`. The first is drawn without blending
    /// where it hides everything under it.
    struct Region {
        PixelBox area;
        std::size_t first;
        std::size_t count;
        bool isFirstSolid;
    };

    /// One draw call: the quads of a batch that a region draws.
    struct Pass {
        std::size_t region;
        PixelBox scissor;
        std::size_t batch;
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t indexCount;
        bool isSolid;
        bool isPlain; ///< Drawn with the plain program.
    };

    void upload(std::size_t byteBudget);
    void takeOver(PageId page, PageId copy);
    std::size_t uploadRows(PageLoader::Delivery& delivery, std::size_t byteBudget);
    void addToCoverage(const PageLoader::Delivery& delivery, const PageLoader::Delivery::Slice& slice);
    void keepFrameOfSize(glm::ivec2 size);
    void drawChanges(glm::ivec2 corner, int targetHeight);
    void findReaches(const PixelBox& box);
    std::optional<std::size_t> hiderOf(const PixelBox& cell) const;
    void divide(const PixelBox& box);
    void addRegion(const Piece& piece);
    void addPasses(const Region& region, std::size_t index);
    const PageCoverage* coverageOf(PageId page) const;
    PageInk inkOf(PageId page) const;
    void copyFrameTo(const Rect& area);
    void setScreenSizeOfPrograms();

    PageLoader& loader_;
    glm::ivec2 screenSize_;
    bool surfaceKeepsFrame_;
    glm::ivec2 surfaceSize_{0, 0};
    bool canMipmap_;
    unsigned blankTexture_;
    std::unordered_map<PageId, Page> pages_;
    unsigned quadProgram_ = 0;
    unsigned plainProgram_ = 0;
    unsigned copyProgram_ = 0;
    unsigned copyBuffer_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    FrameDamage damage_;
    glm::ivec2 frameSize_{0, 0};
    unsigned frameTexture_ = 0;
    unsigned framebuffer_ = 0;
    std::vector<Reach> reaches_; ///< Of the box being divided.
    std::vector<Piece> pieces_;
    std::vector<std::size_t> firstVertices_; ///< Of each batch of the frame being drawn.
    std::vector<RegionQuad> regionQuads_;
    std::vector<Region> regions_;
    std::vector<Pass> passes_;
    std::vector<std::uint16_t> indices_; ///< Of the quads that each pass draws.
    std::size_t quadsDrawn_ = 0;
    std::int64_t pixelsFilled_ = 0;
};

} // namespace tormalo
