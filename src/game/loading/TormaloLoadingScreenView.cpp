#include "game/loading/TormaloLoadingScreenView.h"

#include "base/application/App.h"
#include "base/assets/Assets.h"
#include "game/assets/AssetNames.h"

namespace tormalo {
namespace {

constexpr double COMPANY_LOGO_SECONDS = 2;

} // namespace

TormaloLoadingScreenView::TormaloLoadingScreenView()
    : black_(add<Quad>(0, 0, BLACK)),
      picture_(add<Image>(Assets::texture(EmbedAssets::splashscreenCompany))),
      circle_(add<LoadingCircle>(Assets::texture(EmbedAssets::loadingCircle2))) {
    fitScreen();
}

void TormaloLoadingScreenView::showGamePicture() {
    picture_.setTexture(Assets::texture(EmbedAssets::splashscreenGame));
    scaleLandscape(picture_);
    circle_.setTexture(Assets::texture(EmbedAssets::loadingCircle));
}

void TormaloLoadingScreenView::fitScreen() {
    black_.size = App::getStageSizeRect().size();
    scaleLandscape(picture_);
    App::scaleDisplayObject(circle_, 0.8);
    circle_.setPosition(App::width() / 2.0, App::height() - App::scaledPixel(150));
}

void TormaloLoadingScreenMediator::initialize() {
    subscriptions += removeLoadingScreen.connect([this] {
        view.removeFromParent();
        // The game's picture is a page of its own, which nothing shows again: 4 MB that the rest of the run can use.
        App::device().graphics().releasePage(Assets::texture(EmbedAssets::splashscreenGame).page);
    });
    companyLogoTimer = stage.enterFrame.connect([this, startTime = device.secondsSinceLaunch()] {
        if (device.secondsSinceLaunch() > startTime + COMPANY_LOGO_SECONDS) {
            view.showGamePicture();
            companyLogoTimer.disconnect();
        }
    });
}

std::shared_ptr<LoadingScreenView> TormaloLoadingScreenFactory::create() const {
    Assets::manager().loadNow("builtin");
    return std::make_shared<TormaloLoadingScreenView>();
}

} // namespace tormalo
