#include "platform/desktop/OffscreenRenderer.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace tormalo {
namespace {

constexpr glm::ivec2 SCREEN{1920, 1080};
constexpr double SECONDS = 10;

/// The time that every thread of the process has spent, the driver's included.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The pixels of the last frame drawn, row by row.
std::vector<std::uint32_t> pixelsOf(const OffscreenRenderer& renderer) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(SCREEN.x) * SCREEN.y);
    for (int y = 0; y < SCREEN.y; ++y)
        for (int x = 0; x < SCREEN.x; ++x)
            pixels.push_back(renderer.pixelAt(x, y));
    return pixels;
}

bool isDrawnWhole(const OffscreenRenderer& renderer) {
    const std::vector<PixelBox> boxes = renderer.redrawn();
    return boxes.size() == 1 && boxes.front() == PixelBox{{0, 0}, SCREEN};
}

/// Ten seconds of a computer match under way at full HD (0), or of the home screen in its idle motion (1), from the
/// same seed each time, for the real renderer, in memory: `begin` is given the renderer once it has drawn the first
/// frame, and `eachFrame` each frame's list after it, to draw.
template <class Begin, class EachFrame>
void playScene(benchmark::State& state, Begin begin, EachFrame eachFrame) {
    const bool isMatch = state.range(0) == 0;
    state.SetLabel(isMatch ? "a computer match" : "the home screen");
    for ([[maybe_unused]] auto iteration : state) {
        GameHarness game({.screenSize = SCREEN, .seed = 7});
        game.skipSplash();
        if (isMatch) {
            game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
            game.step(10);
        }
        OffscreenRenderer& renderer = game.device().renderer;
        renderer.render(game.game().draw());
        begin(renderer);
        for (long frame = 0; frame < std::lround(SECONDS / GameHarness::FRAME_SECONDS); ++frame) {
            game.step(GameHarness::FRAME_SECONDS);
            eachFrame(renderer, game.game().draw());
        }
    }
}

/// The share of the screen drawn again beside the share of its pixels that differ from the frame before, and the one
/// over the other. Only frames drawn in parts count, and each is drawn again whole to count the pixels in which the two
/// differ, which must be none.
void redrawnBesideChanged(benchmark::State& state) {
    double redrawn = 0;
    double changed = 0;
    double frames = 0;
    double unlikeWhole = 0;
    std::vector<std::uint32_t> before;
    playScene(
        state, [&](const OffscreenRenderer& renderer) { before = pixelsOf(renderer); },
        [&](OffscreenRenderer& renderer, const DrawList& list) {
            renderer.render(list);
            std::vector<std::uint32_t> now = pixelsOf(renderer);
            if (isDrawnWhole(renderer)) {
                before = std::move(now);
                return;
            }
            for (const PixelBox& box : renderer.redrawn())
                redrawn += static_cast<double>(box.area());
            renderer.redrawAll();
            renderer.render(list);
            const std::vector<std::uint32_t> whole = pixelsOf(renderer);
            for (std::size_t pixel = 0; pixel < now.size(); ++pixel) {
                changed += now[pixel] != before[pixel] ? 1 : 0;
                unlikeWhole += now[pixel] != whole[pixel] ? 1 : 0;
            }
            before = std::move(now);
            ++frames;
        });
    const double screen = frames * SCREEN.x * SCREEN.y;
    state.counters["redrawnShare"] = redrawn / screen;
    state.counters["changedShare"] = changed / screen;
    state.counters["redrawnPerChanged"] = redrawn / changed;
    state.counters["pixelsUnlikeWhole"] = unlikeWhole;
}
BENCHMARK(redrawnBesideChanged)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

/// What a frame drawn in parts fills and what it takes. `fillPerRedrawn` is the layers that a pixel drawn again is
/// filled with on average; `drawingCpuMs` is the process's time of all threads, the driver's included, from the
/// frame's list to its pixels, for each frame drawn. The game's own steps are not timed, nor is the frame read back.
void fillOfFramesInParts(benchmark::State& state) {
    double redrawn = 0;
    double filled = 0;
    double frames = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    playScene(
        state, [](const OffscreenRenderer& /*renderer*/) {},
        [&](OffscreenRenderer& renderer, const DrawList& list) {
            const double cpuBefore = processSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            renderer.renderUnread(list);
            if (renderer.redrawn().empty() || isDrawnWhole(renderer))
                return;
            cpuSeconds += processSeconds() - cpuBefore;
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            for (const PixelBox& box : renderer.redrawn())
                redrawn += static_cast<double>(box.area());
            filled += static_cast<double>(renderer.pixelsFilled());
            ++frames;
        });
    state.counters["framesDrawn"] = frames / static_cast<double>(state.iterations());
    state.counters["fillShare"] = filled / (frames * SCREEN.x * SCREEN.y);
    state.counters["fillPerRedrawn"] = filled / redrawn;
    state.counters["drawingCpuMs"] = 1e3 * cpuSeconds / frames;
    state.counters["drawingWallMs"] = 1e3 * wallSeconds / frames;
}
BENCHMARK(fillOfFramesInParts)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tormalo
