#include "game/gameplay/match/MatchModel.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tormalo {
namespace {

using enum MatchStateEnum;

/// Far beyond a match of the shipped rules, which takes a quarter of an hour of game time.
constexpr double MATCH_LIMIT_SECONDS = 7200;

/// The computer against itself by the shipped rules, from the home screen to the final whistle, a shoot-out included,
/// with time running as fast as the game can go and nothing drawn.
void wholeComputerMatch(benchmark::State& state) {
    GameHarness game({.seed = 7});
    game.skipSplash();
    const MatchModel& match = game.get<MatchModel>();
    double gameSeconds = 0;
    double wallSeconds = 0;

    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const double kickOff = game.device().time;
        game.startMatch(MatchType::TYPE_AI_VS_AI, 1 + static_cast<int>(state.iterations() % 40), 40);
        if (!game.stepUntil([&] { return match.isInState(GAME_OVER); }, MATCH_LIMIT_SECONDS))
            state.SkipWithError("The match did not end");
        gameSeconds += game.device().time - kickOff;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});
        game.step(1);
        state.ResumeTiming();
    }
    state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["timesRealTime"] = gameSeconds / wallSeconds;
}
BENCHMARK(wholeComputerMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

/// One frame of a match under way at full HD, drawn by the game but not rendered.
void drawnMatchFrame(benchmark::State& state) {
    GameHarness game({.screenSize = {1920, 1080}, .seed = 7});
    game.skipSplash();
    game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
    game.step(10);

    for ([[maybe_unused]] auto iteration : state) {
        game.step(GameHarness::FRAME_SECONDS);
        state.counters["drawCalls"] = static_cast<double>(game.game().draw().batches.size());
    }
}
BENCHMARK(drawnMatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tormalo
