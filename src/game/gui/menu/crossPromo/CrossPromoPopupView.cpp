/*
 * Decides whether the advert opens and, while it is open, turns taps into tracking events, a link
 * and the popup's end. The view only forwards the tap on its picture; the mediator acts on it and
 * on the exit button, and each of the two sends its own event before or after closing the popup.
 */
#include "game/gui/menu/crossPromo/CrossPromoPopupView.h"

#include "game/gui/GuiKit.h"
#include "game/tracking/TormaloTrackingEvent.h"

namespace tormalo {

CrossPromoPopupView::CrossPromoPopupView(CrossPromoPopupVO content) : vo(content) {
    setHeadline(Loca::getString("CROSS_PROMO_TITLE"));
    auto& picture = place<TapArea>({.left = 15, .top = 80}, "CROSS_PROMO");
    picture.add(makeImage(EmbedAssets::crosspromoWendrix));
    tapped_ = picture.triggered.connect([this] { onClickCrossPromo.dispatch(); });
}

void ShowCrossPromoPopupCommand::execute() {
    // The exchange stands last because it marks the advert as shown: another screen or an empty
    // address stops the test earlier and doesn't use up the run's one showing.
    if (screen.screenName != ScreenConstants::HOME || settings.store.promotedGameUrl.empty() ||
        std::exchange(model.wasShown, true))
        return;
    showPopup.dispatch({std::make_shared<CrossPromoPopupView>(CrossPromoPopupVO{})});
}

void CrossPromoPopupMediator::initialize() {
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] {
        view.removeFromParent();
        trackEvent.dispatch({TormaloTrackingEvent::CROSS_PROMO_WENDRIX_CLOSE});
    });
    subscriptions += view.onClickCrossPromo.connect([this] {
        device.openLink(settings.store.promotedGameUrl);
        trackEvent.dispatch({TormaloTrackingEvent::CROSS_PROMO_WENDRIX_CLICK,
                             {{"sessions", sessionStats.sessionStatsVO.sessionAmount}}});
        view.removeFromParent();
    });
    trackEvent.dispatch({TormaloTrackingEvent::CROSS_PROMO_WENDRIX_SHOW});
}

} // namespace tormalo
