/*
 * Maps the sharing service as a singleton in the injector.
 */
#include "base/social/SocialConfig.h"

#include "base/social/SocialService.h"

namespace tormalo {

void SocialConfig::configure() {
    injector.mapSingleton<SocialService>();
}

} // namespace tormalo
