#pragma once
/// The social network's steps of the start-up.

#include "base/facebook/FacebookService.h"

namespace tormalo {

struct InitSocialExtensionCommand {
    FacebookService& facebook;

    void execute() { facebook.createExtension(); }
};

/// A login that is still valid brings the player's profile and friends at once.
struct InitFacebookCommand {
    FacebookService& facebook;
    const Settings& settings;

    void execute() {
        facebook.init(settings.facebook.appId);
        facebook.logFacebookAppEvent("fb_mobile_activate_app");
        if (facebook.isAuthenticated()) {
            facebook.getMyFacebookProfile();
            facebook.getFriendsThatPlayApp();
        }
    }
};

} // namespace tormalo
