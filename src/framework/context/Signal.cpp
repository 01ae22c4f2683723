/*
 * Links listeners to signals: the list holds the slot and the subscription only a weak pointer to
 * it, so a subscription that outlives its signal has nothing to disconnect.
 */
#include "framework/context/Signal.h"

namespace tormalo {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        disconnect();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Subscription::disconnect() {
    // Emptied before the removal, so a second call does nothing.
    if (const auto slot = std::exchange(slot_, {}).lock())
        slot->list->remove(*slot);
}

void Subscriptions::operator+=(Subscription subscription) {
    std::erase_if(subscriptions_, [](const Subscription& held) { return !held.isConnected(); });
    subscriptions_.push_back(std::move(subscription));
}

void Subscriptions::clear() {
    renew();
    // `subscriptions_` is already empty while the old handles disconnect at the end of this scope.
    const auto ended = std::exchange(subscriptions_, {});
}

Subscription SignalBase::attach(std::shared_ptr<Subscription::Slot> slot, bool isCommand) {
    if (!slots_)
        slots_ = std::make_shared<Slots>();
    auto& list = isCommand ? slots_->commands : slots_->listeners;
    slot->list = &list;
    Subscription subscription(slot);
    list.add(std::move(slot));
    return subscription;
}

} // namespace tormalo
