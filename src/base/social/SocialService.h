#pragma once
/// Recommending the game, and opening its pages, in the desktop's own programs.

#include "base/application/Settings.h"
#include "base/tracking/TrackingSignals.h"
#include "platform/Device.h"

namespace tormalo {

namespace SocialEvents {
inline constexpr std::string_view SOCIAL_SHARE_GENERIC = "SOCIAL_SHARE_GENERIC";
inline constexpr std::string_view SOCIAL_SHARE_GENERIC_SUCCESS = "SOCIAL_SHARE_GENERIC_SUCCESS";
inline constexpr std::string_view SOCIAL_OPEN_FACEBOOK_PAGE = "SOCIAL_OPEN_FACEBOOK_PAGE";
inline constexpr std::string_view SOCIAL_OPEN_TWITTER_PAGE = "SOCIAL_OPEN_TWITTER_PAGE";
} // namespace SocialEvents

/// A desktop has no share sheet: sharing writes a mail draft, which counts as answered once it is open. A page whose
/// setting is absent opens nothing, sends nothing and says in the log which setting it needs.
struct SocialService {
    Device& device;
    const Settings& settings;
    TrackEventSignal& trackEvent;

    void shareGenericMessage(std::string_view subject, std::string_view message, bool isHTML = false);
    void presentFacebookPage();
    void presentTwitterProfile();

    /// Whether there is a page to open: the options offer only these.
    bool hasFacebookPage() const { return !settings.facebook.fanpageId.empty(); }
    bool hasTwitterProfile() const { return !settings.twitter.page.empty(); }
};

} // namespace tormalo
