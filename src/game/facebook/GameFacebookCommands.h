#pragma once
/// What the game does with the course of a social login.

#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "game/gui/blocker/UiBlocker.h"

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

} // namespace tormalo
