#pragma once
/// Turns a player's stats into the one to five points that the detail bar shows.

#include <initializer_list>

namespace tormalo::PlayerStatsMapper {

/// One point, and one more for each step that the value has reached.
constexpr int pointsFor(double value, std::initializer_list<double> steps) {
    int points = 1;
    for (const double step : steps)
        points += value >= step ? 1 : 0;
    return points;
}

constexpr int getClashPowerPoints(double value) {
    return pointsFor(value, {36, 51, 66, 81});
}

constexpr int getAccuracyShotPoints(double value) {
    return getClashPowerPoints(value);
}

constexpr int getAccuracyPassPoints(double value) {
    return pointsFor(value, {67, 74, 81, 88});
}

} // namespace tormalo::PlayerStatsMapper
