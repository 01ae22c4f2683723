/*
 * Registers the model and the service with the injector, each as a singleton.
 */
#include "base/facebook/FacebookConfig.h"

#include "base/facebook/FacebookService.h"

namespace tormalo {

void FacebookConfig::configure() {
    injector.mapSingleton<FacebookModel>();
    injector.mapSingleton<FacebookService>();
}

} // namespace tormalo
