/*
 * Keeps the record of use and derives spans of time from the device's clock. Differences in
 * milliseconds pass through one helper that turns them into rounded seconds.
 */
#include "game/application/sessionStats/SessionStatsModel.h"

#include "base/util/MathBase.h"
#include "platform/Device.h"

#include <limits>

namespace tormalo {
namespace {

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

double roundedSeconds(double milliseconds) {
    return MathBase::round(milliseconds / 1000, 1);
}

} // namespace

void SessionStatsVO::saveTrackingStep(std::string_view step) {
    trackingStepsDict.insert_or_assign(std::string(step), true);
}

bool SessionStatsVO::wasStepTracked(std::string_view step) const {
    const auto entry = trackingStepsDict.find(step);
    return entry != trackingStepsDict.end() && entry->second;
}

void SessionStatsModel::beginSession(const std::optional<SessionStatsVO>& stored) {
    // A fresh record already counts this start, since `sessionAmount` begins at 1, so only a
    // stored one is raised below. The limit there avoids signed overflow.
    sessionStatsVO = stored.value_or(SessionStatsVO{.firstStartTimestamp = now()});
    if (stored && stored->sessionAmount < std::numeric_limits<int>::max())
        ++sessionStatsVO.sessionAmount;
}

void SessionStatsModel::markMatchStart() {
    matchStartTime = now();
}

bool SessionStatsModel::trackFirstSessionEvents() const {
    // The span is already rounded, so 86399.96 s becomes 86400.0 and no longer counts as the first
    // day.
    return secondsSinceFirstStart() < SECONDS_PER_DAY;
}

double SessionStatsModel::secondsSinceFirstStart() const {
    return roundedSeconds(now() - sessionStatsVO.firstStartTimestamp);
}

double SessionStatsModel::secondsSinceMatchStart() const {
    return roundedSeconds(now() - matchStartTime);
}

double SessionStatsModel::getCurrentSessionTimeInSeconds() const {
    // Multiplied by 1000 because the helper divides by it again.
    return roundedSeconds(device_.secondsSinceLaunch() * 1000);
}

double SessionStatsModel::now() const {
    return static_cast<double>(device_.millisecondsSince1970());
}

} // namespace tormalo
