#pragma once
/// Draws frames into memory, with no display: for tests and screenshots.

#include "platform/Graphics.h"

#include <memory>

namespace tormalo {

/// Starts no GL and decodes no file until the first `render`, and never claims to be loading.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(glm::ivec2 screenSize);
    ~OffscreenRenderer();

    Graphics& graphics();

    /// Waits for all pages first. Throws when there is no GL.
    void render(const DrawList& list);

    /// The pages that it holds stay.
    void setScreenSize(glm::ivec2 screenSize);

    /// A pixel of the last frame, as 0xRRGGBB.
    std::uint32_t pixelAt(int x, int y) const;

    /// Writes the last frame.
    void savePng(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace tormalo
