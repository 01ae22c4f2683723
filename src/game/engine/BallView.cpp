/*
 * Draws the ball's picture around the middle of a tile and fades it in or out on the engine's
 * clock.
 */
#include "game/engine/BallView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "framework/display/Images.h"
#include "game/engine/BoardConstants.h"

namespace tormalo {
namespace {

constexpr double SCALE = 0.4;
constexpr double FADE_DELAY = 0.1;
constexpr double FADE_SECONDS = 0.5;

} // namespace

BallView::BallView() {
    pivotX = TileMapConstants::MATCH_TILE_SIZE_X / 2.0;
    pivotY = TileMapConstants::MATCH_TILE_SIZE_Y / 2.0;

    auto& ball = add<Image>(Assets::texture("ball"));
    ball.alignPivot();
    ball.setScale(SCALE);
    ball.setPosition(pivotX, pivotY);
}

void BallView::turnTo(double opacity, bool instant) {
    // A fade still under way would go on writing `alpha` after an instant switch, or pull against
    // the new fade.
    AppJugglerCollection::removeTweens(*this);
    alpha = instant ? opacity : 1 - opacity;
    if (!instant)
        juggler(JugglerType::ENGINE).tween(*this, FADE_SECONDS).to(alpha, opacity).delay(FADE_DELAY);
}

} // namespace tormalo
