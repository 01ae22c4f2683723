/*
 * Keeps the signal and command pairs in order of mapping. Each entry owns its subscription, so
 * erasing one also disconnects the command.
 */
#include "framework/context/CommandMap.h"

namespace tormalo {

bool CommandMap::contains(std::size_t signal, std::size_t command) const {
    return std::ranges::any_of(
        mappings_, [&](const Mapping& mapping) { return mapping.signal == signal && mapping.command == command; });
}

void CommandMap::insert(std::size_t signal, std::size_t command, Subscription subscription) {
    mappings_.push_back({signal, command, std::move(subscription)});
}

void CommandMap::remove(std::size_t signal, std::size_t command) {
    // A `mapOnce` trigger gets here while its own listener is being called. An unmapped pair
    // changes nothing.
    std::erase_if(mappings_,
                  [&](const Mapping& mapping) { return mapping.signal == signal && mapping.command == command; });
}

void CommandMap::removeAll(std::size_t signal) {
    std::erase_if(mappings_, [&](const Mapping& mapping) { return mapping.signal == signal; });
}

} // namespace tormalo
