#pragma once
/// The outcomes of a rewarded video. No ad network is built in, so the game itself never has a video to offer.

#include "framework/context/Signal.h"

#include <string>

namespace tormalo {

/// The zone's id is the setting `adColony.preMatchBoostZone`.
namespace AdColonyZones {
inline constexpr std::string_view PRE_MATCH_BOOST_NAME = "PRE_MATCH_BOOST";
inline constexpr std::string_view PRE_MATCH_BOOST_REWARD = "PreMatchBoost";
} // namespace AdColonyZones

struct IncentivisedVideoAdCompleteVO {
    std::string reward;
    double amount = 0;
};
struct IncentivisedVideoAdCompleteSignal : Signal<IncentivisedVideoAdCompleteVO> {};

/// Carries the id of the video's zone.
struct IncentivisedVideoAdFailedSignal : Signal<std::string> {};

} // namespace tormalo
