#include "game/gui/menu/options/OptionsPopupView.h"

#include "base/application/App.h"
#include "game/gui/GuiKit.h"
#include "game/gui/button/FacebookConnectButtonView.h"

namespace tormalo {

using namespace OptionsPopupConstants;

OptionsPopupView::OptionsPopupView() {
    setHeadline(Loca::getString("OPTIONS_TITLE"));
    addButton(makeTextButton(LIKE_US_FACEBOOK, "  " + Loca::getString("LIKE_US_ON_FACEBOOK"), Skins::BLUE, 24,
                             "icon_facebook"),
              {.centerX = 172, .bottom = 58})
        .setWidth(330);
    addButton(makeTextButton(FOLLOW_US_TWITTER, "  " + Loca::getString("FOLLOW_US_ON_TWITTER"), Skins::CYAN, 24,
                             "icon_twitter"),
              {.centerX = -172, .bottom = 58})
        .setWidth(330);
    music_ = &addButton(makeTextButton(MUSIC, Loca::getString("OPTIONS_MUSIC_ON"), Skins::ORANGE, 25),
                        {.centerX = 0, .top = 150});
    sfx_ = &addButton(makeTextButton(SFX, Loca::getString("OPTIONS_SFX_ON"), Skins::ORANGE, 25),
                      {.centerX = 0, .top = 222});
}

void OptionsPopupView::onAddedToStage() {
    BasicPopupView::onAddedToStage();
    place<FacebookConnectBigButtonView>({.centerX = 0, .top = 78});
}

void OptionsPopupView::setSoundState(bool musicMute, bool sfxMute) {
    music_->setLabel(Loca::getString(musicMute ? "OPTIONS_MUSIC_OFF" : "OPTIONS_MUSIC_ON"));
    sfx_->setLabel(Loca::getString(sfxMute ? "OPTIONS_SFX_OFF" : "OPTIONS_SFX_ON"));
}

void OptionsPopupView::showVersionText(const std::optional<std::string>& playerID) {
    const std::string text = Loca::getString("VERSION") + ": " + App::config().version + " " + playerID.value_or("-");
    place(makeLabel(text, 13, {.width = 600, .untrusted = true}), {.centerX = 0, .bottom = 18});
}

void OptionsPopupMediator::initialize() {
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { view.removeFromParent(); });
    subscriptions += view.onButton(MUSIC, [this] {
        sound.toggleMusicMute();
        view.setSoundState(sound.musicMute(), sound.sfxMute());
    });
    subscriptions += view.onButton(SFX, [this] {
        sound.toggleSFXMute();
        view.setSoundState(sound.musicMute(), sound.sfxMute());
    });
    subscriptions += view.onButton(LIKE_US_FACEBOOK, [this] { social.presentFacebookPage(); });
    subscriptions += view.onButton(FOLLOW_US_TWITTER, [this] { social.presentTwitterProfile(); });
    view.setSoundState(sound.musicMute(), sound.sfxMute());
    view.showVersionText(backend.playFabId);
}

} // namespace tormalo
