/*
 * Collects the quads of one frame as vertices in screen space and groups them into batches.
 * `beginFrame` has to come first, as it empties the lists and sets the screen that quads are
 * tested against. Each drawing call ends in `addQuad`, which drops what cannot be seen, and
 * `joinBatch` extends only the latest batch, so the drawing order is kept.
 */
#include "framework/display/Painter.h"

namespace tormalo {
namespace {

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    const double opacity = std::min(alpha, 1.0);
    // The mask drops the higher channels, and the cast rounds to the nearest byte, with halves
    // going down: 0xFF at 0.5 is 127.5 and becomes 127.
    const auto scaled = [&](Color channel) { return static_cast<std::uint8_t>((channel & 0xFFU) * opacity + 0.499); };
    return {scaled(color >> 16U), scaled(color >> 8U), scaled(color), scaled(0xFF)};
}

} // namespace

void Painter::beginFrame(const Rect& screen) {
    list_.vertices.clear();
    list_.batches.clear();
    // This has to precede `setClip`, which works out `shown_` from it.
    screen_ = screen;
    setClip(std::nullopt);
}

void Painter::drawTexture(const DrawState& state, const Texture& texture, Color tint) {
    addQuad(state, texture, texture.uv, texture.region, tint);
}

void Painter::drawPart(const DrawState& state, const Texture& texture, const Rect& source, const Rect& target,
                       Color tint) {
    // `uv` covers only `region`, so whatever part of `source` lies outside it has no texels to
    // draw. A slice of zero width also ends here, before `carried` would divide by its size.
    const Rect stored = source.intersectedWith(texture.region);
    if (stored.isEmpty())
        return;
    // Applies to `stored` the scaling that takes `from` to `to`: if 0 to 10 is stretched over 0 to
    // 40, a stored part from 2 to 10 lands on 8 to 40.
    const auto carried = [&](const Rect& from, const Rect& to) {
        return Transform::placing(to.topLeft(), to.size() / from.size(), 0, from.topLeft())(stored);
    };
    addQuad(state, texture, carried(texture.region, texture.uv), carried(source, target), tint);
}

void Painter::fill(const DrawState& state, const Rect& area, Color color) {
    const Texture white;
    addQuad(state, white, white.uv, area, color);
}

void Painter::setClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    shown_ = clip ? clip->intersectedWith(screen_) : screen_;
}

void Painter::addQuad(const DrawState& state, const Texture& texture, const Rect& uv, const Rect& area, Color tint) {
    // The test drops whole quads only. One that is partly outside is added uncut, and its batch
    // carries the clip.
    const Rect covered = state.transform(area).intersectedWith(shown_);
    if (covered.isEmpty() || state.alpha <= 0)
        return;

    // This counts the quad before its vertices exist, so no return may come between here and the
    // fourth corner.
    joinBatch(texture.page, texture.opaque && state.alpha >= 1);
    const auto color = premultiplied(state.silhouette ? WHITE : tint, state.alpha);
    const auto corner = [&](double x, double y, double u, double v) {
        const glm::vec2 position = state.transform(Point{x, y});
        list_.vertices.push_back(
            {position.x, position.y, static_cast<float>(u), static_cast<float>(v), color, state.silhouette, {}});
    };
    corner(area.x, area.y, uv.x, uv.y);
    corner(area.right(), area.y, uv.right(), uv.y);
    corner(area.x, area.bottom(), uv.x, uv.bottom());
    corner(area.right(), area.bottom(), uv.right(), uv.bottom());
}

void Painter::joinBatch(PageId page, bool opaque) {
    if (!list_.batches.empty()) {
        DrawBatch& batch = list_.batches.back();
        if (batch.page == page && batch.opaque == opaque && batch.clip == clip_ &&
            batch.quadCount < DrawBatch::MAX_QUADS) {
            ++batch.quadCount;
            return;
        }
    }
    list_.batches.push_back({.page = page, .quadCount = 1, .opaque = opaque, .clip = clip_});
}

} // namespace tormalo
