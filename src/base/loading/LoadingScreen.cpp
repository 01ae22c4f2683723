#include "base/loading/LoadingScreen.h"

#include "base/application/App.h"
#include "framework/display/Stage.h"

#include <numbers>

namespace tormalo {

void LoadingScreenView::scaleLandscape(Image& picture) {
    const double scale = App::height() / picture.texture().height;
    picture.setScale(scale);
    picture.x = std::trunc(App::width() - picture.texture().width * scale) / 2;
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
