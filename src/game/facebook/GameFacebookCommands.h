#pragma once
/// What the game does with the course of a social login.

#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "game/gui/blocker/UiBlocker.h"
#include "game/gui/button/FacebookConnectButtonView.h"

namespace tormalo {

/// The blocker stays up after a login, for the backend's login with the social account that follows; any other
/// status ends the wait.
struct FacebookLoginStatusChangedCommand {
    const FacebookLoginStatus& status;
    const FacebookService& facebook;
    const FacebookModel& model;
    PlayFabService& backend;
    HideUiBlockerSignal& hideUiBlocker;

    void execute() {
        if (status != FacebookLoginStatus::FACEBOOK_LOGGED_IN) {
            hideUiBlocker.dispatch();
            return;
        }
        if (const auto token = facebook.accessToken(); token && model.myProfile)
            backend.loginWithFacebook(*token, model.myProfile->id);
    }
};

/// The social network's standard event for a game that is ready to play.
struct LogFacebookFinishedLoadingCommand {
    FacebookService& facebook;

    void execute() { facebook.logFacebookAppEvent("fb_mobile_finished_loading"); }
};

/// Logs in on a tap, or out while logged in, and keeps the button's look to the login's state. Without the social
/// network's settings no login can start, so the button is not offered at all.
template <class View>
struct FacebookConnectButtonMediator {
    View& view;
    FacebookService& facebook;
    FacebookLoginStatusChangedSignal& statusChanged;
    Subscriptions subscriptions{};

    void initialize() {
        if (!facebook.isSupported()) {
            view.visible = false;
            return;
        }
        view.setFacebookStatus(facebook.isAuthenticated());
        subscriptions += statusChanged.connect([this] { view.setFacebookStatus(facebook.isAuthenticated()); });
        subscriptions += view.triggered.connect([this] {
            if (facebook.isAuthenticated())
                facebook.logout();
            else
                facebook.login();
        });
    }
};

} // namespace tormalo
