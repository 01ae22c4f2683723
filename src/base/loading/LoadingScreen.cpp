/*
 * Places the splash's pictures, puts the splash on the loading layer and turns its ring. Both ways
 * of fitting centre a picture through one helper and differ in scale and top edge. The ring turns
 * through its subscription to the stage's enterFrame.
 */
#include "base/loading/LoadingScreen.h"

#include "base/application/App.h"
#include "framework/display/Stage.h"

#include <algorithm>
#include <numbers>

namespace tormalo {

namespace {

void placeAcross(Image& picture, double scale) {
    picture.setScale(scale);
    picture.x = std::trunc(App::width() - picture.texture().width * scale) / 2;
}

} // namespace

void LoadingScreenView::fitDesign(Image& picture, double top) {
    placeAcross(picture, App::scaleFactor());
    picture.y = top;
}

void LoadingScreenView::cover(Image& picture, double row, double at) {
    const Point size = picture.texture().frame().size();
    const double scale = std::max(App::width() / size.x, App::height() / size.y);
    placeAcross(picture, scale);
    // The lower bound is capped at 0 because clamp needs its bounds in order, even when rounding
    // leaves the picture a hair short. With a screen 1000 high and a picture 1200 high once
    // scaled, the top stays within -200 and 0, so a wished -400 becomes -200.
    picture.y = std::clamp(std::trunc(at - row * scale), std::min(App::height() - size.y * scale, 0.0), 0.0);
}

void ShowLoadingCommand::execute() {
    addToLayer.dispatch({LayerConstants::LOADING, factory.create()});
}

LoadingCircle::LoadingCircle(const Texture& texture) : Image(texture) {
    alignPivot();
}

void LoadingCircle::onAddedToStage() {
    constexpr double TURN_PER_FRAME = 3 * std::numbers::pi / 180;
    turning_ = stage()->enterFrame.connect([this] { rotation += TURN_PER_FRAME; });
}

} // namespace tormalo
