/*
 * Centres each cell picture on its pivot and, for the kinds that pop in, scales it from nothing to
 * full size after a fixed or random delay.
 */
#include "game/engine/TileViews.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "base/util/MathBase.h"
#include "framework/display/Images.h"
#include "framework/display/TextField.h"
#include "game/assets/AssetNames.h"

namespace tormalo {
namespace {

constexpr double BOUNCE_SECONDS = 0.2;
constexpr double MAX_RIPPLE_DELAY = 0.1;
constexpr double DELAY_PER_STEP = 0.1;

constexpr double CHANCE_TEXT_SIZE = 16;
constexpr double CHANCE_BELOW_MIDDLE = 20;

} // namespace

TileView::TileView(std::string_view textureName) {
    add<Image>(Assets::texture(textureName));
    alignPivot();
}

void TileView::bounceIn(double delay) {
    // Set at once, so the tile stays unseen while the delay runs.
    setScale(0);
    juggler(JugglerType::ENGINE)
        .tween(*this, BOUNCE_SECONDS)
        .to(scaleX, 1)
        .to(scaleY, 1)
        .ease(Easing::EASE_OUT_BOUNCE)
        .delay(delay);
}

void TileView::rippleIn() {
    bounceIn(MAX_RIPPLE_DELAY * MathBase::random());
}

PathTileView::PathTileView(int stepNumber) : TileView("tile_path") {
    // Step 3 starts at 0.3 seconds and is full at 0.5, when step 5 starts.
    bounceIn(stepNumber * DELAY_PER_STEP);
}

GoalTargetTileView::GoalTargetTileView(std::string_view goalChance) : TileView("tile_goal") {
    if (!goalChance.empty()) {
        // The base constructor has already centred the pivot on the picture alone, so the label
        // cannot shift it.
        auto& label = add<TextField>(Assets::font(FontNames::KOMIKA_GOLD), CHANCE_TEXT_SIZE, goalChance);
        label.alignPivot();
        label.setPosition(pivotX, pivotY + CHANCE_BELOW_MIDDLE);
    }
    rippleIn();
}

} // namespace tormalo
