#pragma once
/// The one way in which anything is reported to analytics.

#include "framework/context/Signal.h"
#include "framework/util/Strings.h"

#include <variant>

namespace tormalo {

using TrackingValue = std::variant<bool, int, double, std::string>;
using TrackingProperties = StringMap<TrackingValue>;

/// `{TormaloTrackingEvent::RATE_ME_RESULT, {{"stars", 4}}}`
struct TrackEventVO {
    TrackEventVO(std::string_view name) : eventID(name) {}
    TrackEventVO(std::string_view name, TrackingProperties values) : eventID(name), properties(std::move(values)) {}

    std::string eventID;
    std::optional<TrackingProperties> properties;

    bool operator==(const TrackEventVO&) const = default;
};
struct TrackEventSignal : Signal<TrackEventVO> {};

} // namespace tormalo
