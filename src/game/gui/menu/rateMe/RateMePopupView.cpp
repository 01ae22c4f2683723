/*
 * Decides whether to ask for a rating, shows the popup and acts on the answer. A tap in the star
 * row travels as a number to the popup, which stores it and renames its rate button; the mediator
 * listens for both names and so learns which branch to take. Five stars open the store link, fewer
 * lead to a second popup that can open a mail link. The command and the mediator share the session
 * statistics, which hold what suppresses a further question.
 */
#include "game/gui/menu/rateMe/RateMePopupView.h"

#include "game/gui/GuiKit.h"
#include "game/gui/menu/popup/MessagePopups.h"
#include "game/tracking/TormaloTrackingEvent.h"

namespace tormalo {

using namespace RateMePopupConstants;

namespace {

/// Mail programs expect the address's '@' as it is; all else is encoded as in any other part of a link.
std::string encodeMailAddress(std::string_view address) {
    std::string encoded;
    // For "a@b" the one pass appends "a" and '@' and leaves "b", which the return encodes. Without
    // an '@' the loop is skipped and the whole text is encoded.
    for (std::size_t at = address.find('@'); at != std::string_view::npos; at = address.find('@')) {
        encoded += encodeUriComponent(address.substr(0, at)) + '@';
        address.remove_prefix(at + 1);
    }
    return encoded + encodeUriComponent(address);
}

} // namespace

std::string rateMeMailAddress(const Settings& settings, int stars) {
    // The subject is filled in first and then encoded as a whole, so its spaces do not reach the
    // link as they are.
    return fmt::format("mailto:{}?subject={}", encodeMailAddress(settings.store.supportMail),
                       encodeUriComponent(fmt::format("Tormalo feedback ({})", stars)));
}

RateMeStarView::RateMeStarView() {
    // The slots are centred at -200, -100, 0, 100 and 200, so the row is symmetric about the
    // view's origin.
    for (int slot = 0; slot < 5; ++slot) {
        // The player touches the slot, which holds the empty star and the full one above it.
        auto& area = place<TapArea>(centeredAt(slot * 100.0 - 200, 0), "star_" + std::to_string(slot));
        area.add(makeImage("asset_rateme_star_0")).name = "base_" + std::to_string(slot);
        fullStars_[slot] = &area.add(makeImage("asset_rateme_star_1"));
        // Slots count from 0 and ratings from 1: a tap on slot 2 shows the full stars 0 to 2,
        // hides 3 and 4 and reports 3.
        taps_ += area.triggered.connect([this, slot] {
            for (int other = 0; other < 5; ++other)
                fullStars_[other]->visible = other <= slot;
            starsChangeSignal.dispatch(slot + 1);
        });
    }
}

RateMePopupView::RateMePopupView() {
    setHeadline(Loca::getString("RATE_ME_TITLE"));
    place(makeLocaLabel("RATE_ME_TEXT", 25, {.width = 660, .height = 110, .wrap = true}, FontNames::KOMIKA_TEXT_WHITE),
          {.centerX = 0, .centerY = -70});
    auto& picker = place<RateMeStarView>({.centerX = 0, .centerY = 45});
    rate_ = &addButton(makeTextButton(RATE_HIGH, Loca::getString("RATE_ME_RATE"), Skins::GREEN, 30),
                       {.centerX = 0, .bottom = 26});
    // The popup starts with 5 stars and the name RATE_HIGH, so pressing the button without
    // touching a star counts as five. Rating and name must change together, since the mediator
    // picks its branch by the name and reports the number.
    ratingChanged_ = picker.starsChangeSignal.connect([this](int rating) {
        stars = rating;
        rate_->name = rating == 5 ? RATE_HIGH : RATE_LOW;
    });
}

void ShowRateMePopupCommand::execute() {
    const SessionStatsVO& stats = sessionStats.sessionStatsVO;
    if (settings.store.url.empty() || stats.sessionAmount < 2 || stats.gamesStarted == 0 || stats.hasRated2 ||
        sessionStats.ratingWasShownThisSession)
        return;
    showPopup.dispatch({std::make_shared<RateMePopupView>()});
    trackEvent.dispatch({TormaloTrackingEvent::RATE_ME_SHOWN});
    sessionStats.ratingWasShownThisSession = true;
}

void RateMePopupMediator::initialize() {
    // Closing leaves hasRated2 as it is, so a later session can ask again.
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] {
        trackEvent.dispatch({TormaloTrackingEvent::RATE_ME_CLOSE});
        view.removeFromParent();
        saveSessionStats.dispatch();
    });
    subscriptions += view.onButton(RATE_HIGH, [this] { rate(true); });
    subscriptions += view.onButton(RATE_LOW, [this] { rate(false); });
}

void RateMePopupMediator::rate(bool isHigh) {
    // Read while the view is still there; the mail callback later takes its own copy of the
    // number.
    const int stars = view.stars;
    if (isHigh) {
        sessionStats.sessionStatsVO.hasRated2 = true;
        device.openLink(settings.store.url);
        trackEvent.dispatch({TormaloTrackingEvent::RATE_ME_RESULT, {{"stars", stars}}});
    } else {
        trackEvent.dispatch({TormaloTrackingEvent::RATE_ME_RESULT, {{"stars", stars}}});
        sessionStats.sessionStatsVO.hasRated2 = true;
    }
    // The popup is gone after this, and the command with it: what follows holds its own copies.
    view.removeFromParent();
    // The question only offers the mail, which needs an address to go to.
    if (!isHigh && !settings.store.supportMail.empty()) {
        // The mail hangs on the No button, and Yes has no callback. The captures refer to the
        // device and the settings themselves, not to this mediator, which may be gone when the
        // button is pressed.
        showPopup.dispatch({std::make_shared<YesNoPopupView>(
            YesNoPopupVO{.title = Loca::getString("RATE_ME_TITLE"),
                         .text = Loca::getString("RATE_ME_LOW_TEXT"),
                         .yesButtonText = Loca::getString("RATE_ME_LOW_YES"),
                         .noButtonText = Loca::getString("RATE_ME_LOW_NO"),
                         .onNoCallback = [&device = device, &settings = settings,
                                          stars] { device.openLink(rateMeMailAddress(settings, stars)); },
                         .noButtonAsset = Skins::BLUE})});
    }
    saveSessionStats.dispatch();
}

} // namespace tormalo
