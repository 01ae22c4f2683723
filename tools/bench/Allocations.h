#pragma once
/// Counts what the benchmarks ask of `operator new`.

#include <benchmark/benchmark.h>

namespace tormalo {

/// Reports the allocations per iteration that happen between its making and its end.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::size_t countAtStart_;
};

} // namespace tormalo
