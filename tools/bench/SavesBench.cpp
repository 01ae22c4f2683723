#include "framework/amf/Codec.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "platform/SealedStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace tormalo {
namespace {

using HistoryCodec = amf::Codec<HistoryModeProgressVO>;

/// Seven events, all won: the largest of the saves.
HistoryModeProgressVO finishedHistory() {
    const HistoryModeEventGameProgressVO won{ScoreVO{2, 1}, {{1, 1, 1}}};
    return {std::vector(7, HistoryModeEventProgressVO{1, std::vector(3, won), std::vector(4, won)})};
}

// The folders are in memory, so these leave out the wait for the disk.

void beginAStore(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(SealedStore(TempFolder().path()).isAvailable());
}
BENCHMARK(beginAStore);

void saveAndLoadTheHistory(benchmark::State& state) {
    const TempFolder folder;
    SealedStore store(folder.path());
    const HistoryModeProgressVO history = finishedHistory();
    for ([[maybe_unused]] auto _ : state) {
        store.write(history.ITEM_ID, HistoryCodec::encode(history));
        benchmark::DoNotOptimize(HistoryCodec::decode(store.read(history.ITEM_ID).value()));
    }
}
BENCHMARK(saveAndLoadTheHistory);

} // namespace
} // namespace tormalo
