#include "game/gui/screennavigator/MenuScreenContainerView.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "game/gui/GuiKit.h"
#include "game/gui/screennavigator/MenuScreenOverlayView.h"

#include <stdexcept>

namespace tormalo {
namespace {

void startMenuMusic() {
    SoundGroup& music = Sounds::music();
    if (music.isPlaying(SoundNames::MUSIC_MENU))
        return;
    music.stopAll();
    music.playLoop(SoundNames::MUSIC_MENU, SoundVolumes::MUSIC_MENU);
}

/// The lawn covers the screen, whatever its shape, and is cut where it is too large.
class MenuBackground : public LayoutGroup {
public:
    MenuBackground() : lawn_(place(makeImage("content_bg_lawnClean"), CENTERED)) {
        place(makeImage("content_vignette"), FILLING);
        cover();
    }

protected:
    void onStageResized() override { cover(); }

private:
    void cover() {
        size = App::getStageSizeRect().size();
        const Point lawn = lawn_.localBounds().size();
        lawn_.setScale(std::max(size->x / lawn.x, size->y / lawn.y));
    }

    Image& lawn_;
};

} // namespace

std::shared_ptr<Sprite> makeMenuBackground() {
    return std::make_shared<MenuBackground>();
}

MenuScreenContainerView::MenuScreenContainerView()
    : background_(add(makeMenuBackground())),
      screenNavigator_(add<ScreenNavigator>(App::height(), juggler(JugglerType::UI))),
      overlay_(add<MenuScreenOverlayView>()) {
    // Nothing may show through the splash, or be pressed behind it.
    visible = false;
}

void MenuScreenContainerView::showScreen(const ShowMenuScreenVO& request) {
    const auto factory = factories_.find(request.screenName);
    if (factory == factories_.end())
        throw std::logic_error(fmt::format("The screen {} is not registered", nameOf(request.screenName)));
    const auto screen = factory->second(request.properties);
    activeScreenID_ = request.screenName;
    screenNavigator_.showScreen(screen, request.transition);
    onScreenChange(*activeScreenID_);
}

void MenuScreenContainerView::onScreenChange(ScreenConstants id) {
    using enum ScreenConstants;
    visible = true;
    background_.visible = id != MATCH && id != HISTORY_MODE_DETAIL;
    if (id != MATCH && id != MATCH_RESULT)
        startMenuMusic();
    overlay_.onScreenChange(id);
}

void MenuScreenContainerMediator::initialize() {
    subscriptions += showMenuScreen.connect([this](const ShowMenuScreenVO& request) { show(request); });
    subscriptions += showLastMenuScreen.connect([this] { view.showScreen({lastScreenId, properties[lastScreenId]}); });
}

void MenuScreenContainerMediator::show(const ShowMenuScreenVO& request) {
    lastScreenId = view.activeScreenID().value_or(ScreenConstants::HOME);
    properties[request.screenName] = request.properties;
    view.showScreen(request);
}

} // namespace tormalo
