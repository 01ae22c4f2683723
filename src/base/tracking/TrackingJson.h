#pragma once
/// An event's properties as JSON. A heavy header, for the few files that send or record events.

#include "base/tracking/TrackingSignals.h"

#include <nlohmann/json.hpp>

namespace tormalo {

inline nlohmann::json toJson(const TrackingProperties& properties) {
    auto object = nlohmann::json::object();
    for (const auto& [name, value] : properties)
        object[name] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
    return object;
}

} // namespace tormalo
