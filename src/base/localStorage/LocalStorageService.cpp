/*
 * Spreads saves, removals and copies over the registered modules and asks them in order of
 * registration when loading. Saves and removals share one helper, which also records whether a
 * change was lost.
 */
#include "base/localStorage/LocalStorageService.h"

#include "platform/Device.h"

namespace tormalo {

ELSModule::ELSModule(const Device& device) : store_(device.facts().dataFolder) {}

template <class Change>
void LocalStorageService::change(Change change) {
    bool isKept = false;
    // The change stands before the "or", so a module that has kept it does not stop the next one
    // from being asked.
    for (ILocalStorageModule* module : modules_)
        if (module->isSupported())
            isKept = change(*module) || isKept;
    // Once set, this stays set, even if a later save succeeds. With no supported module, isKept is
    // still false here and the change counts as lost.
    hasLostASave_ = hasLostASave_ || !isKept;
}

void LocalStorageService::saveString(std::string_view saveId, std::string_view data) {
    change([&](ILocalStorageModule& module) { return module.saveData(saveId, data); });
}

void LocalStorageService::removeData(std::string_view saveId) {
    change([&](ILocalStorageModule& module) { return module.removeData(saveId); });
}

void LocalStorageService::keepCopy(std::string_view saveId) {
    for (ILocalStorageModule* module : modules_)
        if (module->isSupported())
            module->keepCopy(saveId);
}

std::optional<std::string> LocalStorageService::keptAside() const {
    for (const ILocalStorageModule* module : modules_)
        if (std::optional<std::string> place = module->keptAside())
            return place;
    return std::nullopt;
}

void LocalStorageService::load(std::string_view saveId, const Accept& accept) {
    for (ILocalStorageModule* module : modules_) {
        const auto bytes = module->isSupported() ? module->loadData(saveId) : std::nullopt;
        try {
            // A refusal moves on to the next module and leaves the entry in place. Damaged bytes
            // also move on, but their entry is set aside first.
            if (bytes && accept(*bytes))
                return;
        } catch (const amf::Error& fault) {
            module->setAside(saveId, fault.what());
        }
    }
}

} // namespace tormalo
