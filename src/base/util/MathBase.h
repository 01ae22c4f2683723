#pragma once
/// Clamping, rounding, and the game's one source of chance. The same seed gives the same draws on every machine.

#include <algorithm>
#include <span>
#include <utility>

namespace tormalo::MathBase {

/// With `left` above `right` the result is `left`.
constexpr double pushToBounds(double left, double right, double value) {
    return std::max(std::min(right, value), left);
}

/// The `n`th of a row of shares of 1 in steps of the golden ratio, no two of which lie close together: the phases and
/// waits of what should not move in step, without drawing on the game's source of chance.
double goldenShare(int n);

/// Halves round upwards, also below zero.
double round(double value, int decimals);

/// From 0 up to, but not including, 1.
double random();

/// Both bounds can be drawn.
int rand(int min, int max);

bool randBool();

/// Gives up after 99 draws, and then returns one of the excluded.
int randExclude(int min, int max, std::span<const int> excludeList);

/// The list must not be empty.
template <class List>
auto& randElement(List& list) {
    return list[rand(0, static_cast<int>(std::size(list)) - 1)];
}

/// Every order is equally likely.
template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[rand(0, last)]);
}

} // namespace tormalo::MathBase
