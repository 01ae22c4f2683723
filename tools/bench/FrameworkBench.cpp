/*
 * Times two paths of the framework: a signal dispatched to its one mapped command, and a stage of
 * a thousand sprites moved and drawn again. Each benchmark dispatches or draws once before its
 * AllocationCounter is made, so what only the first run does falls outside the measured loop.
 */
#include "bench/Allocations.h"
#include "framework/context/CommandMap.h"
#include "framework/display/Images.h"
#include "framework/display/Stage.h"

namespace tormalo {
namespace {

struct Tally {
    long sum = 0;
};

struct AddSignal : Signal<int> {};

struct AddCommand {
    const int& amount;
    Tally& tally;

    void execute() { tally.sum += amount; }
};

void signalWithOneCommand(benchmark::State& state) {
    Injector injector;
    CommandMap commands(injector);
    injector.mapSingleton<Tally>();
    commands.map<AddSignal, AddCommand>();
    auto& signal = injector.get<AddSignal>();
    // Adds 0, so this run ahead of the loop leaves the sum as it was.
    signal.dispatch(0);

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        signal.dispatch(1);
    benchmark::DoNotOptimize(injector.get<Tally>().sum);
}
BENCHMARK(signalWithOneCommand);

void thousandMovingSprites(benchmark::State& state) {
    const Texture texture = Texture::covering(PageId{1}, {32, 32});
    Stage stage({1920, 1080});
    // Spreads x over 0 to 1879: sprite 50 stands at 1850, sprite 51 wraps from 1887 to 7.
    for (int i = 0; i < 1000; ++i)
        stage.add<Image>(texture).setPosition(i * 37 % 1880, i);
    state.counters["drawCalls"] = static_cast<double>(stage.drawFrame().batches.size());

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& sprite : stage.children()) {
            sprite->x = sprite->x < 1880 ? sprite->x + 1 : 0;
            sprite->rotation += 0.01;
        }
        benchmark::DoNotOptimize(stage.drawFrame().vertices.data());
    }
}
BENCHMARK(thousandMovingSprites)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tormalo
