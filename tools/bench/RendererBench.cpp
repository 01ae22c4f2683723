#include "platform/desktop/OffscreenRenderer.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace tormalo {
namespace {

/// The time that every thread of the process has spent, the driver's included.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Ten seconds of a computer match under way at full HD (0), and of the home screen in its idle motion (1), drawn in
/// parts by the real renderer, in memory, on the software renderer where there is no graphics card: what a frame drawn
/// in parts fills and what it takes. `fillPerRedrawn` is the layers that a pixel drawn again is filled with on
/// average; `drawingCpuMs` is the process's time of all threads, the driver's included, from the frame's list to its
/// pixels, for each frame drawn. The game's own steps are not timed.
void fillOfFramesInParts(benchmark::State& state) {
    constexpr glm::ivec2 SCREEN{1920, 1080};
    constexpr double SECONDS = 10;
    const bool isMatch = state.range(0) == 0;
    state.SetLabel(isMatch ? "a computer match" : "the home screen");
    double redrawn = 0;
    double filled = 0;
    double frames = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        GameHarness game({.screenSize = SCREEN, .seed = 7});
        game.skipSplash();
        if (isMatch) {
            game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
            game.step(10);
        }
        OffscreenRenderer& renderer = game.device().renderer;
        renderer.render(game.game().draw());
        for (long frame = 0; frame < std::lround(SECONDS / GameHarness::FRAME_SECONDS); ++frame) {
            game.step(GameHarness::FRAME_SECONDS);
            const DrawList& list = game.game().draw();
            const double cpuBefore = processSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            renderer.renderUnread(list);
            const std::vector<PixelBox> boxes = renderer.redrawn();
            if (boxes.empty() || (boxes.size() == 1 && boxes.front() == PixelBox{{0, 0}, SCREEN}))
                continue;
            cpuSeconds += processSeconds() - cpuBefore;
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            for (const PixelBox& box : boxes)
                redrawn += static_cast<double>(box.area());
            filled += static_cast<double>(renderer.pixelsFilled());
            ++frames;
        }
    }
    state.counters["framesDrawn"] = frames / static_cast<double>(state.iterations());
    state.counters["fillShare"] = filled / (frames * SCREEN.x * SCREEN.y);
    state.counters["fillPerRedrawn"] = filled / redrawn;
    state.counters["drawingCpuMs"] = 1e3 * cpuSeconds / frames;
    state.counters["drawingWallMs"] = 1e3 * wallSeconds / frames;
}
BENCHMARK(fillOfFramesInParts)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tormalo
