/*
 * Replaces the global operator new and delete to count allocations, and reports how far the count
 * grew while an AllocationCounter lived.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Counted per thread, so no lock is needed, and a counter sees just the allocations of its own
// thread.
thread_local std::size_t allocationCount = 0;

} // namespace

// ThreadSanitizer's runtime, linked in whole by clang, replaces these itself; its figures are no figures anyway.
#if defined(__has_feature)
#define TORMALO_COUNTS_ALLOCATIONS !__has_feature(thread_sanitizer)
#else
#define TORMALO_COUNTS_ALLOCATIONS 1
#endif

#if TORMALO_COUNTS_ALLOCATIONS
// The standard array forms call this one, so they are counted as well.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

namespace tormalo {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), countAtStart_(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - countAtStart_);
    // The library divides by the iterations: 1200 allocations in 400 iterations show as 3.
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace tormalo
