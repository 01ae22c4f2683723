#include "game/loading/TormaloLoadingScreenView.h"

#include "base/application/App.h"
#include "base/assets/Assets.h"
#include "game/assets/AssetNames.h"

namespace tormalo {
namespace {

constexpr double COMPANY_LOGO_SECONDS = 2;

/// In the game's pictures: the middle of the sunburst, on which the title stays where the screen is higher than the
/// design, and the edge of the lawn, which the stadium keeps behind the children where it is cut at the top and bottom.
constexpr double SUNBURST_Y = 180;
constexpr double LAWN_Y = 380;

} // namespace

TormaloLoadingScreenView::TormaloLoadingScreenView()
    : black_(add<Quad>(0, 0, BLACK)),
      picture_(add<Image>(Assets::texture(EmbedAssets::splashscreenCompany))),
      title_(add<Image>(Assets::texture(EmbedAssets::splashscreenTitle))),
      kids_(add<Image>(Assets::texture(EmbedAssets::splashscreenKids))),
      circle_(add<LoadingCircle>(Assets::texture(EmbedAssets::loadingCircle2))) {
    title_.visible = kids_.visible = false;
    fitScreen();
}

void TormaloLoadingScreenView::showGamePicture() {
    picture_.setTexture(Assets::texture(EmbedAssets::splashscreenGame));
    title_.visible = kids_.visible = true;
    circle_.setTexture(Assets::texture(EmbedAssets::loadingCircle));
    fitScreen();
}

void TormaloLoadingScreenView::fitScreen() {
    black_.size = App::getStageSizeRect().size();
    const double scale = App::scaleFactor();
    const double designHeight = picture_.texture().height * scale;
    if (!title_.visible) {
        fitDesign(picture_, std::trunc((App::height() - designHeight) / 2));
    } else {
        // The children keep to the foot, the lawn to them as far as the cover allows, the title to the sunburst.
        const double kidsTop = std::trunc(App::height() - designHeight);
        fitDesign(kids_, kidsTop);
        cover(picture_, LAWN_Y, kidsTop + LAWN_Y * scale);
        fitDesign(title_, std::max(0.0, std::trunc(picture_.y + SUNBURST_Y * (picture_.scaleY - scale))));
    }
    App::scaleDisplayObject(circle_, 0.8);
    circle_.setPosition(App::width() / 2.0, App::height() - App::scaledPixel(150));
}

void TormaloLoadingScreenMediator::initialize() {
    subscriptions += removeLoadingScreen.connect([this] {
        view.removeFromParent();
        // The game's picture is a page of its own, and the maker's, the title and the children share one, which nothing
        // shows again: 7 MB at 1920x1080 that the rest of the run can use.
        App::device().graphics().releasePage(Assets::texture(EmbedAssets::splashscreenGame).page);
        App::device().graphics().releasePage(Assets::texture(EmbedAssets::splashscreenCompany).page);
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
