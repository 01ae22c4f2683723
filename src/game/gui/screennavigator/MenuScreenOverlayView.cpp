/*
 * Lays the logo, title, round buttons, back button and star counter over the menu screens. The
 * container reports a screen change to the view, which decides what is visible and keeps the id.
 * The mediator reads that id to find where the back button leads, and it hides the title while
 * popups are open.
 */
#include "game/gui/screennavigator/MenuScreenOverlayView.h"

#include "game/gui/GuiKit.h"
#include "game/gui/button/FacebookConnectButtonView.h"
#include "game/gui/menu/options/OptionsPopupView.h"
#include "game/gui/screennavigator/StarCounterView.h"

namespace tormalo {

using namespace MenuScreenOverlayConstants;
using enum ScreenConstants;

// What belongs to the menu sits in a group of its own, so one flag hides it. The back button and
// the star counter stay outside, as the detail screen needs them without the rest.
MenuScreenOverlayView::MenuScreenOverlayView()
    : menu_(place<LayoutGroup>(FILLING)),
      title_(menu_.place(makeLabel("", 21, {.width = 460}), {.centerX = 0, .top = 93})) {
    fillScreen();
    menu_.place(makeImage("tormalo_logo_long"), {.centerX = 0, .top = 15});

    const auto addRoundButton = [&](std::string_view button, std::string_view icon, const Anchor& anchor) {
        addButton(menu_.place(makeIconButton(button, icon, Skins::ORANGE_ROUND), anchor));
    };
    addRoundButton(BUTTON_OPTIONS, "icon_big_gear", {.left = 10, .bottom = 10});
    addRoundButton(BUTTON_SHARE, "icon_big_share", {.left = 110, .bottom = 10});
    addRoundButton(BUTTON_MISSIONS, "icon_big_trophy", {.right = 110, .bottom = 10});
    addRoundButton(BUTTON_LEADERBOARD, "icon_big_ranking", {.right = 10, .bottom = 10});
    menu_.place<FacebookConnectOnlyButtonView>({.centerX = 0, .bottom = 28});

    addButton(makeIconButton(BUTTON_BACK, "icon_back"), {.left = 10, .top = 10}).isWayBack = true;
    place<StarCounterView>({.right = 12, .top = 12});
}

void MenuScreenOverlayView::onScreenChange(ScreenConstants id) {
    activeScreenID = id;
    // The home and history screens show the whole menu, the detail screen just the back button and
    // the star counter, and other screens nothing of the overlay.
    menu_.visible = id == HOME || id == HISTORY_MODE;
    visible = menu_.visible || id == HISTORY_MODE_DETAIL;
    setButtonVisible(BUTTON_BACK, id != HOME);
    // Screens other than home get the history title too, which does no harm: where it would not
    // fit, the menu group is hidden.
    title_.setText(Loca::getString(id == HOME ? "MAIN_MENU_SELECT_GAMEMODE" : "HISTORY_MODE"));
}

void MenuScreenOverlayMediator::initialize() {
    subscriptions += view.onButton(BUTTON_BACK, [this] { goBack(); });
    subscriptions += view.onButton(BUTTON_LEADERBOARD, [this] { showMenuScreen.dispatch({LEADERBOARD}); });
    subscriptions += view.onButton(BUTTON_MISSIONS, [this] { showMenuScreen.dispatch({MISSIONS}); });
    subscriptions +=
        view.onButton(BUTTON_OPTIONS, [this] { showPopup.dispatch({std::make_shared<OptionsPopupView>()}); });
    subscriptions += view.onButton(BUTTON_SHARE, [this] { share(); });
    // The recommendation names the store's page; without one there is nothing to recommend it by.
    view.setButtonVisible(BUTTON_SHARE, !settings.store.url.empty());
    subscriptions += showPopup.connect([this](const ShowPopupVO& shown) {
        // Views of another kind are not counted, as this cast is what gives access to the closed
        // signal.
        auto* popup = dynamic_cast<BasicPopupView*>(shown.view.get());
        if (!popup)
            return;
        view.setTitleVisible(false);
        // Popups can overlap, so they are counted: with two open, closing one leaves 1 and the
        // title hidden, and closing the other reaches 0 and brings it back.
        ++openPopups;
        subscriptions += popup->closed.connect([this] { view.setTitleVisible(--openPopups == 0); });
    });
}

void MenuScreenOverlayMediator::share() {
    // The spaces keep the address apart from the words around it in the translated message.
    social.shareGenericMessage(Loca::getString("SHARE_SUBJECT"),
                               Loca::getString("SHARE_MESSAGE", " " + settings.store.url + " "));
}

void MenuScreenOverlayMediator::goBack() {
    if (view.activeScreenID == HISTORY_MODE) {
        showMenuScreen.dispatch({.screenName = HOME, .transition = ScreenTransition::SLIDE_DOWN});
    } else if (view.activeScreenID == HISTORY_MODE_DETAIL) {
        // The detail screen's destruction is announced before the history screen is requested. On
        // a screen other than these two, going back does nothing.
        destroyHistoryModeDetailScreen.dispatch();
        showMenuScreen.dispatch({HISTORY_MODE});
    }
}

} // namespace tormalo
