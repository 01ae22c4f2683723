/*
 * Random draws share one seeded generator in the run's state, so an added draw shifts all later
 * ones; `goldenShare` and `round` leave it alone.
 */
#include "base/util/MathBase.h"

#include "base/application/App.h"

#include <numbers>
#include <random>

namespace tormalo::MathBase {
namespace {

struct RandomSource {
    std::mt19937_64 bits{App::device().facts().randomSeed};
};

} // namespace

double goldenShare(int n) {
    return std::fmod(n * std::numbers::phi, 1);
}

double round(double value, int decimals) {
    const double power = std::pow(10, decimals);
    // With one decimal, -0.25 becomes floor(-2.5 + 0.5) / 10 = -0.2.
    return std::floor(value * power + 0.5) / power;
}

double random() {
    // The standard's distributions differ between libraries; the top 53 bits as a fraction do not.
    return static_cast<double>(Runtime::state<RandomSource>().bits() >> 11U) * 0x1p-53;
}

int rand(int min, int max) {
    // From 1 to 6, a fraction of 0.5 gives floor(0.5 * 6) + 1 = 4.
    return static_cast<int>(std::floor(random() * (max - min + 1))) + min;
}

bool randBool() {
    return rand(0, 1) == 0;
}

int randExclude(int min, int max, std::span<const int> excludeList) {
    constexpr int MAX_DRAWS = 99;
    int drawn = rand(min, max);
    for (int draws = 1; draws < MAX_DRAWS && std::ranges::count(excludeList, drawn) > 0; ++draws)
        drawn = rand(min, max);
    return drawn;
}

} // namespace tormalo::MathBase
