#include "base/layer/LayerModel.h"
#include "bench/Allocations.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/stars/StarsSignals.h"
#include "support/GameHarness.h"

#include <chrono>
#include <fstream>

namespace tormalo {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using enum MatchStateEnum;

/// One frame as the program runs it: time goes on, and the picture is drawn.
void drawnFrame(GameHarness& game) {
    game.step(GameHarness::FRAME_SECONDS);
    benchmark::DoNotOptimize(game.game().draw().vertices.data());
}

/// The longest of the frames in that many seconds; the first also carries what `begin` does, if it is given.
double slowestFrameMs(GameHarness& game, double seconds, const std::function<void()>& begin = {}) {
    double slowest = 0;
    for (long frame = 0; frame < std::lround(seconds / GameHarness::FRAME_SECONDS); ++frame) {
        const auto start = Clock::now();
        if (frame == 0 && begin)
            begin();
        drawnFrame(game);
        slowest = std::max(slowest, Milliseconds(Clock::now() - start).count());
    }
    return slowest;
}

/// From the launch to the splash's first drawing (`launchMs`), and on until the home screen stands. The frames behind
/// the splash are drawn as the program draws them; `longestFrameMs` is the longest of those after the first.
void startUp(benchmark::State& state) {
    double launch = 0;
    double longest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        GameHarness game;
        game.game().draw();
        launch += Milliseconds(Clock::now() - start).count();
        const Sprite& splash = game.get<LayerModel>().getLayer(LayerConstants::LOADING);
        while (!splash.children().empty())
            longest = std::max(longest, slowestFrameMs(game, GameHarness::FRAME_SECONDS));
        state.PauseTiming();
        game.step(1);
        state.ResumeTiming();
    }
    state.counters["launchMs"] = launch / static_cast<double>(state.iterations());
    state.counters["longestFrameMs"] = longest;
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The longest frame, tap included, around the heaviest moments: a change of screen (0), the start of a match (1), the
/// end of a match (2), and a frame in which every part of the progress is saved at once (3). The time of each
/// iteration is that frame's.
void slowestFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        GameHarness game({.screenSize = {1920, 1080}, .seed = 7});
        game.skipSplash();
        double slowest = 0;
        switch (state.range(0)) {
        case 0:
            game.press("tile_1");
            game.step(2);
            slowest = slowestFrameMs(game, 2, [&] { game.press("BUTTON_MATCH"); });
            break;
        case 1:
            game.press("tile_1");
            game.step(2);
            game.press("BUTTON_MATCH");
            game.step(2);
            slowest = slowestFrameMs(game, 8, [&] { game.press("BUTTON_START"); });
            break;
        case 2: {
            game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
            const MatchModel& match = game.get<MatchModel>();
            game.stepUntil([&] { return match.isInState(GAME_OVER); }, 7200);
            slowest = slowestFrameMs(game, 15);
            break;
        }
        default:
            slowest = slowestFrameMs(game, GameHarness::FRAME_SECONDS, [&] {
                game.get<SaveSessionStatsSignal>().dispatch();
                game.get<SaveMissionCountsSignal>().dispatch();
                game.get<SaveHistoryModeProgressSignal>().dispatch();
                game.get<SaveStarsStatisticSignal>().dispatch();
            });
        }
        state.SetIterationTime(slowest / 1000);
    }
}
BENCHMARK(slowestFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

/// A match between two players at full HD, after the kick-off, while nobody taps: the figures stand and breathe.
void matchFrameAtRest(benchmark::State& state) {
    GameHarness game({.screenSize = {1920, 1080}, .seed = 7});
    game.skipSplash();
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    game.step(10);
    for (int frame = 0; frame < 60; ++frame)
        drawnFrame(game);
    state.counters["drawCalls"] = static_cast<double>(game.game().draw().batches.size());

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        drawnFrame(game);
}
BENCHMARK(matchFrameAtRest)->Unit(benchmark::kMicrosecond);

/// The home screen while nobody touches it, its idle motion going on: what each frame costs the game to build.
void homeFrameAtRest(benchmark::State& state) {
    GameHarness game({.screenSize = {1920, 1080}});
    game.skipSplash();
    game.step(5);

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        drawnFrame(game);
}
BENCHMARK(homeFrameAtRest)->Unit(benchmark::kMicrosecond);

/// The same with the mouse pointer resting on a button, which is lit and found again under the pointer every frame.
void homeFrameUnderAPointerAtRest(benchmark::State& state) {
    GameHarness game({.screenSize = {1920, 1080}});
    game.skipSplash();
    game.step(5);
    const auto buttons = game.buttons();
    game.game().hover(std::ranges::find(buttons, "BUTTON_PLAY", &ReachableButton::name)->position);
    drawnFrame(game);

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        drawnFrame(game);
}
BENCHMARK(homeFrameUnderAPointerAtRest)->Unit(benchmark::kMicrosecond);

/// The kibibytes of one line of /proc/self/status.
double statusKiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size() + 1));
    return 0;
}

/// The process's memory without any pictures, since the harness decodes none: after the start-up (`startUpMiB`), and
/// after ten whole computer matches (`afterMatchesMiB`). Run it alone, as the other benchmarks leave memory behind:
/// tormalo-bench --benchmark_filter=memory
void memoryWithoutTextures(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        GameHarness game({.seed = 7});
        game.skipSplash();
        state.counters["startUpMiB"] = statusKiB("VmRSS:") / 1024;
        const MatchModel& match = game.get<MatchModel>();
        for (int team = 1; team <= 10; ++team) {
            game.startMatch(MatchType::TYPE_AI_VS_AI, team, team + 1);
            game.stepUntil([&] { return match.isInState(GAME_OVER); }, 7200);
            game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});
            game.step(2);
        }
        state.counters["afterMatchesMiB"] = statusKiB("VmRSS:") / 1024;
        state.counters["peakMiB"] = statusKiB("VmHWM:") / 1024;
    }
}
BENCHMARK(memoryWithoutTextures)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tormalo
