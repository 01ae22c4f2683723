#pragma once
/// Draws a frame's quads with OpenGL ES 2, one call for each batch.

#include "platform/desktop/PageLoader.h"

#include <unordered_map>

namespace tormalo {

/// Its GL context must be current at every call, and takes the renderer's textures and programs with it when it goes.
class GlRenderer {
public:
    GlRenderer(PageLoader& pages, glm::ivec2 screenSize);

    /// Takes over as much of the decoded pages as fits between two frames. True if a page has come or gone.
    bool uploadSome();

    /// Waits for every page that was asked for.
    void uploadAll();

    void render(const DrawList& list, glm::ivec2 surfaceSize);

    /// The whole screen has changed: what comes next is drawn anew, all of it, at this size.
    void setScreenSize(glm::ivec2 screenSize);

private:
    struct Page {
        unsigned texture = 0;
        bool hasArrived = false;
    };

    bool upload(std::size_t byteBudget);
    void takeOver(PageId page, PageId copy);
    std::size_t uploadRows(PageLoader::Delivery& delivery, std::size_t byteBudget);
    bool bindPages(const DrawBatch& batch);
    void useProgram(std::size_t pageCount);

    PageLoader& loader_;
    glm::ivec2 screenSize_;
    bool canMipmap_;
    unsigned blankTexture_;
    std::unordered_map<PageId, Page> pages_;
    std::array<unsigned, DrawBatch::MAX_PAGES> programs_{}; ///< For one page, for two, and so on; made when needed.
};

} // namespace tormalo
