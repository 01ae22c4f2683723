#pragma once
/// Draws frames into memory, with no display: for tests and screenshots.

#include "platform/desktop/FrameDamage.h"

#include <memory>

namespace tormalo {

/// Starts no GL and decodes no file until the first `render`, and never claims to be loading.
class OffscreenRenderer {
public:
    /// A surface that does not keep the frame is as a window's that forgets what was shown when it shows the next.
    explicit OffscreenRenderer(glm::ivec2 screenSize, bool surfaceKeepsFrame = true);
    ~OffscreenRenderer();

    Graphics& graphics();

    /// Waits for all pages first, and draws only what differs from the last frame. Throws when there is no GL.
    void render(const DrawList& list);

    /// The same, without reading the frame back: for timing the drawing alone, which it waits for. `pixelAt` and
    /// `savePng` then still show the frame before.
    void renderUnread(const DrawList& list);

    /// The pages that it holds stay.
    void setScreenSize(glm::ivec2 screenSize);

    /// The next frame is drawn whole, as after a resize or when a window was uncovered.
    void redrawAll();

    /// Where the last frame was drawn again, in its pixels: nothing if it did not differ from the one before.
    std::vector<PixelBox> redrawn() const;

    /// How many quads the last frame drew, once for each place that it was drawn again in.
    std::size_t quadsDrawn() const;

    /// The pixels that those quads have filled, each as often as it was filled.
    std::int64_t pixelsFilled() const;

    /// A pixel of the last frame, as 0xRRGGBB.
    std::uint32_t pixelAt(int x, int y) const;

    /// Writes the last frame.
    void savePng(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace tormalo
