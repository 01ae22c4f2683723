/*
 * Lays out the options popup and ties its buttons to the sound and social services. The
 * constructor puts both switches, both page buttons and the logo at default places;
 * offerSocialButtons() then hides what does not apply and moves the rest. The view keeps no sound
 * state of its own: after a tap the mediator toggles the service, reads both mutes back and has
 * the labels rewritten.
 */
#include "game/gui/menu/options/OptionsPopupView.h"

#include "base/application/App.h"
#include "game/gui/GuiKit.h"
#include "game/gui/button/FacebookConnectButtonView.h"

namespace tormalo {

using namespace OptionsPopupConstants;

namespace {

// Distance of each page button's centre from the popup's middle. At a width of 330 a button
// reaches from 7 to 337 on its side, which leaves a gap of 14 between the two.
constexpr double PAGE_BUTTON_X = 172;
constexpr double PAGE_BUTTON_BOTTOM = 58;
constexpr double MUSIC_TOP = 150;
/// A row of the column: a button and the gap below it.
constexpr double ROW = 72;
/// A popup that would hold only the switches shows the game's name above them, the three in the middle of its body.
constexpr double LOGO_Y = 160;
constexpr double LOGO_SCALE = 0.8;
constexpr double MUSIC_TOP_UNDER_LOGO = 204;

} // namespace

OptionsPopupView::OptionsPopupView() {
    setHeadline(Loca::getString("OPTIONS_TITLE"));
    facebookPage_ = &addButton(makeTextButton(LIKE_US_FACEBOOK, "  " + Loca::getString("LIKE_US_ON_FACEBOOK"),
                                              Skins::BLUE, 24, "icon_facebook"),
                               {.centerX = PAGE_BUTTON_X, .bottom = PAGE_BUTTON_BOTTOM});
    facebookPage_->setWidth(330);
    twitterProfile_ = &addButton(makeTextButton(FOLLOW_US_TWITTER, "  " + Loca::getString("FOLLOW_US_ON_TWITTER"),
                                                Skins::CYAN, 24, "icon_twitter"),
                                 {.centerX = -PAGE_BUTTON_X, .bottom = PAGE_BUTTON_BOTTOM});
    twitterProfile_->setWidth(330);
    music_ = &addButton(makeTextButton(MUSIC, Loca::getString("OPTIONS_MUSIC_ON"), Skins::ORANGE, 25),
                        {.centerX = 0, .top = MUSIC_TOP});
    sfx_ = &addButton(makeTextButton(SFX, Loca::getString("OPTIONS_SFX_ON"), Skins::ORANGE, 25),
                      {.centerX = 0, .top = MUSIC_TOP + ROW});
    logo_ = &place(makeImage("tormalo_logo_long", LOGO_SCALE), {.centerX = 0, .centerY = LOGO_Y - size->y / 2});
    logo_->touchable = false;
}

// Starts from the anchors set in the constructor. With a login the music switch stands at 150 and
// the effects switch at 222; without a login but with a page button they move to 114 and 186; with
// none of the three they go to 204 and 276, under the logo.
void OptionsPopupView::offerSocialButtons(bool login, bool facebookPage, bool twitterProfile) {
    facebookPage_->visible = facebookPage;
    twitterProfile_->visible = twitterProfile;
    logo_->visible = !login && !facebookPage && !twitterProfile;
    // A page button alone takes the middle of its row.
    if (facebookPage != twitterProfile)
        setAnchor(facebookPage ? *facebookPage_ : *twitterProfile_, {.centerX = 0, .bottom = PAGE_BUTTON_BOTTOM});
    // The switches stand below the login; without it they move up into its row where the page buttons fill the
    // bottom, and otherwise stay in the middle of the popup.
    double musicTop = !login && (facebookPage || twitterProfile) ? MUSIC_TOP - ROW / 2 : MUSIC_TOP;
    // Has to come after the choice above, which gives 150 when there is neither a login nor a
    // page.
    if (logo_->visible)
        musicTop = MUSIC_TOP_UNDER_LOGO;
    setAnchor(*music_, {.centerX = 0, .top = musicTop});
    setAnchor(*sfx_, {.centerX = 0, .top = musicTop + ROW});
}

// The connect button is placed whatever offerSocialButtons() is told; that method only arranges
// the other controls around its row.
void OptionsPopupView::onAddedToStage() {
    BasicPopupView::onAddedToStage();
    place<FacebookConnectBigButtonView>({.centerX = 0, .top = 78});
}

void OptionsPopupView::setSoundState(bool musicMute, bool sfxMute) {
    music_->setLabel(Loca::getString(musicMute ? "OPTIONS_MUSIC_OFF" : "OPTIONS_MUSIC_ON"));
    sfx_->setLabel(Loca::getString(sfxMute ? "OPTIONS_SFX_OFF" : "OPTIONS_SFX_ON"));
}

// Adds a new label on each call instead of changing one, so it is meant to run once per popup.
// Without an id, version 1.2 ends in "1.2 -".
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
    // The constructor labels both switches as on, so the real state has to be shown once before
    // the first tap.
    view.setSoundState(sound.musicMute(), sound.sfxMute());
    view.offerSocialButtons(facebook.isSupported(), social.hasFacebookPage(), social.hasTwitterProfile());
    view.showVersionText(backend.playFabId);
}

} // namespace tormalo
