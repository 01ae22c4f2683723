/// Spreads independent jobs over all cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

namespace tormalo::bake {

/// The result of `job` for every item, in the items' order. If jobs throw, one of their exceptions is passed on.
template <class Item, class Job>
auto mapInParallel(const std::vector<Item>& items, const Job& job) {
    std::vector<std::invoke_result_t<Job, const Item&>> results(items.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < items.size(); i = next++)
            results[i] = job(items[i]);
    };

    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(cores, items.size()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
    return results;
}

} // namespace tormalo::bake
