/*
 * Builds singletons on first request and destroys them in reverse. Building one first builds those
 * it refers to, so they stand ahead of it in `singletons_`.
 */
#include "framework/context/Injector.h"

#include <stdexcept>

namespace tormalo {

Injector::Injector() {
    mapValue(*this);
}

Injector::~Injector() {
    while (!singletons_.empty()) {
        const Owned youngest = std::move(singletons_.back());
        singletons_.pop_back();
    }
}

Injector::Entry& Injector::entry(std::size_t id) {
    if (id >= entries_.size())
        entries_.resize(id + 1);
    return entries_[id];
}

void* Injector::instantiate(std::size_t id, const std::type_info& type) {
    if (!entry(id).make)
        throw std::logic_error("Nothing is mapped for " + typeName(type));
    if (std::exchange(entry(id).isBeingMade, true))
        throw std::logic_error(typeName(type) + " depends on itself");
    try {
        singletons_.push_back(entry(id).make(*this));
    } catch (...) {
        entry(id).isBeingMade = false;
        throw;
    }
    // Looked up afresh, since nested building may have resized `entries_` and moved the entry. The
    // assignment also clears `make` and `isBeingMade`.
    entry(id) = {.instance = singletons_.back().get()};
    return entry(id).instance;
}

} // namespace tormalo
