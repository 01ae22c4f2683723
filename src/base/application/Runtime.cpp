/*
 * Holds the one running game in a file-wide pointer and owns the facades' state by type id, for as
 * long as the Runtime lives.
 */
#include "base/application/Runtime.h"

#include <stdexcept>

namespace tormalo {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(Device& onDevice, ConfigStatic withConfig)
    : device(onDevice), config(std::move(withConfig)), screenSize(onDevice.facts().screenSize) {
    if (running)
        throw std::logic_error("A game is running already");
    running = this;
}

Runtime::~Runtime() {
    // The youngest state goes first and the pointer is cleared last, so a state's destructor can
    // still use the older ones.
    while (!orderOfMaking_.empty()) {
        const auto youngest = std::move(states_[orderOfMaking_.back()]);
        orderOfMaking_.pop_back();
    }
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running)
        throw std::logic_error("No game is running");
    return *running;
}

// A state is constructed before it is kept, so one that its constructor asks for is listed earlier
// and outlives it.
void Runtime::keep(std::size_t id, std::shared_ptr<void> state) {
    states_.resize(std::max(states_.size(), id + 1));
    states_[id] = std::move(state);
    orderOfMaking_.push_back(id);
}

} // namespace tormalo
