#include "game/gameplay/match/MatchModel.h"
#include "platform/desktop/FrameDamage.h"
#include "support/GameHarness.h"
#include "support/RulesWatch.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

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

/// What the program has taken from the heap and not given back.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The resident set, as the system sees it.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// TORMALO_BENCH_MATCHES makes a long run of it.
benchmark::IterationCount matchCount() {
    const char* value = std::getenv("TORMALO_BENCH_MATCHES");
    return value && *value ? std::stoll(value) : 200;
}

/// Match after match in one process, shoot-outs included, each held to the rules of play on every frame and free of
/// problems; and the heap after the 200th within a few percent of what it was after the 20th. A longer run also says
/// how the heap grew over its second half, by when the bounded stores have filled up.
void computerMatchesByTheRules(benchmark::State& state) {
    GameHarness game({.seed = 11});
    game.skipSplash();
    game.takeProblems();
    std::int64_t played = 0;
    double heapAfter20 = 0;
    double heapAfter200 = 0;
    double residentAfter20 = 0;
    double residentAfter200 = 0;
    double heapHalfway = 0;
    const MatchModel& match = game.get<MatchModel>();
    std::size_t faultCount = 0;

    for ([[maybe_unused]] auto iteration : state) {
        RulesWatch watch(game);
        game.startMatch(MatchType::TYPE_AI_VS_AI, 1 + static_cast<int>(played % 40), 40);
        const bool ended = game.stepUntil(
            [&] {
                watch.checkFrame();
                watch.checkPlayGoesOn();
                return match.isInState(GAME_OVER);
            },
            MATCH_LIMIT_SECONDS);
        game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});
        game.step(1);

        // What the harness keeps for tests would count as the game's.
        game.takeEvents();
        game.device().recorder.started.clear();
        std::vector<std::string> faults = game.takeProblems();
        std::ranges::copy(watch.breaches(), std::back_inserter(faults));
        if (!ended)
            faults.emplace_back("the match did not end");
        for (const std::string& fault : faults)
            std::fprintf(stderr, "match %ld: %s\n", static_cast<long>(played), fault.c_str());
        faultCount += faults.size();

        if (++played == 20) {
            heapAfter20 = heapInUse();
            residentAfter20 = residentBytes();
        } else if (played == 200) {
            heapAfter200 = heapInUse();
            residentAfter200 = residentBytes();
        }
        if (played == state.max_iterations / 2)
            heapHalfway = heapInUse();
    }
    state.counters["faults"] = static_cast<double>(faultCount);
    state.counters["heapMiBAfter20"] = heapAfter20 / (1 << 20);
    state.counters["residentMiBAfter20"] = residentAfter20 / (1 << 20);
    if (heapAfter200 > 0) {
        state.counters["heapGrowth20To200"] = heapAfter200 / heapAfter20 - 1;
        state.counters["residentGrowth20To200"] = residentAfter200 / residentAfter20 - 1;
    }
    if (played > 400)
        state.counters["heapGrowthSecondHalf"] = heapInUse() / heapHalfway - 1;
}
BENCHMARK(computerMatchesByTheRules)->Unit(benchmark::kMillisecond)->Iterations(matchCount());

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

/// The comparison of a frame of a computer match under way at full HD with the one before it, and the share of the
/// screen that it leaves to be drawn again, from the kick-off to the final whistle, and so on with the next match; and
/// the share of the frames drawn again whole, as the goals' cutscenes are.
void damageOfAMatchFrame(benchmark::State& state) {
    constexpr glm::ivec2 SCREEN{1920, 1080};
    GameHarness game({.screenSize = SCREEN, .seed = 7});
    game.skipSplash();
    const MatchModel& match = game.get<MatchModel>();
    FrameDamage damage;
    double redrawn = 0;
    double drawnWhole = 0;
    bool isPlaying = false;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (!isPlaying || match.isInState(GAME_OVER)) {
            if (std::exchange(isPlaying, true)) {
                game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});
                game.step(1);
            }
            game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
            game.step(GameHarness::FRAME_SECONDS);
            damage.compare(game.game().draw(), {1, 1}, SCREEN);
        }
        game.step(GameHarness::FRAME_SECONDS);
        const DrawList& list = game.game().draw();
        state.ResumeTiming();
        damage.compare(list, {1, 1}, SCREEN);
        for (const PixelBox& box : damage.changed())
            redrawn += static_cast<double>(box.area());
        drawnWhole += damage.changedAll() ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["redrawnShare"] = redrawn / frames / (static_cast<double>(SCREEN.x) * SCREEN.y);
    state.counters["drawnWholeShare"] = drawnWhole / frames;
}
BENCHMARK(damageOfAMatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tormalo
