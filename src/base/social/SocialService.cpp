/*
 * Builds links for a mail draft and for the game's two pages, has the device open them, and
 * reports each use as a tracking event.
 */
#include "base/social/SocialService.h"

#include "platform/Log.h"

namespace tormalo {

// The unnamed flag has no effect: the message goes into the link as it is, markup included.
void SocialService::shareGenericMessage(std::string_view subject, std::string_view message, bool) {
    // Encoding keeps an "&" in the texts from starting another field of the link: "Q&A" travels as
    // "Q%26A".
    device.openLink("mailto:?subject=" + encodeUriComponent(subject) + "&body=" + encodeUriComponent(message));
    trackEvent.dispatch({SocialEvents::SOCIAL_SHARE_GENERIC});
    // Sent straight after the first event, without waiting for the mail program.
    trackEvent.dispatch({SocialEvents::SOCIAL_SHARE_GENERIC_SUCCESS});
}

void SocialService::presentFacebookPage() {
    if (settings.facebook.fanpageId.empty()) {
        logInfo("The game's page on the social network needs the setting facebook.fanpageId");
        return;
    }
    trackEvent.dispatch({SocialEvents::SOCIAL_OPEN_FACEBOOK_PAGE});
    device.openLink("https://www.facebook.com/" + encodeUriComponent(settings.facebook.fanpageId));
}

void SocialService::presentTwitterProfile() {
    if (settings.twitter.page.empty()) {
        logInfo("The game's micro-blog profile needs the setting twitter.page");
        return;
    }
    trackEvent.dispatch({SocialEvents::SOCIAL_OPEN_TWITTER_PAGE});
    device.openLink("https://twitter.com/" + encodeUriComponent(settings.twitter.page));
}

} // namespace tormalo
