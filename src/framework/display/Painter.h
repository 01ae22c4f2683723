#pragma once
/// Turns what the display objects draw into the quads and batches of one frame.

#include "framework/display/Texture.h"

namespace tormalo {

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// What an object inherits from its parents when it is drawn.
struct DrawState {
    Transform transform; ///< From the object's own space to the screen.
    double alpha = 1;
    bool silhouette = false; ///< Draws shapes in plain white.

    DrawState nested(const Transform& inner, double innerAlpha = 1) const {
        return {transform * inner, alpha * innerAlpha, silhouette};
    }
};

/// Keeps its memory from frame to frame. What lies off the screen or outside the clip is left out.
class Painter {
public:
    void beginFrame(const Rect& screen);
    const DrawList& drawList() const { return list_; }

    /// Draws the picture at its own size, with its top left corner at the origin.
    void drawTexture(const DrawState& state, const Texture& texture, Color tint = WHITE);

    /// Stretches the part `source` of the picture over `target`.
    void drawPart(const DrawState& state, const Texture& texture, const Rect& source, const Rect& target,
                  Color tint = WHITE);

    void fill(const DrawState& state, const Rect& area, Color color);

    /// Limits what is drawn from now on to a rectangle of the screen.
    void setClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& clip() const { return clip_; }

private:
    void addQuad(const DrawState& state, const Texture& texture, const Rect& uv, const Rect& area, Color tint);
    void joinBatch(PageId page, bool opaque);

    DrawList list_;
    Rect screen_;
    Rect shown_;
    std::optional<Rect> clip_;
};

} // namespace tormalo
