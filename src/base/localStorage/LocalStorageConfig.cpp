/*
 * Builds the local store's module and service and offers the service under its interface.
 */
#include "base/localStorage/LocalStorageConfig.h"

#include "base/localStorage/LocalStorageService.h"
#include "platform/Device.h"

namespace tormalo {

void LocalStorageConfig::configure() {
    injector.mapSingleton<ELSModule>();
    injector.mapSingleton<LocalStorageService>();
    auto& module = injector.get<ELSModule>();
    auto& service = injector.get<LocalStorageService>();
    // Without a module the service would load nothing and count each save as lost.
    service.registerModule(module);
    injector.mapValue<ILocalStorageService>(service);
}

} // namespace tormalo
