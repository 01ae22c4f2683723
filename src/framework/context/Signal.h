#pragma once
/// Typed signals, and the scoped handles by which listeners hang on them.

#include "framework/util/Lifetime.h"
#include "framework/util/WalkableList.h"

#include <functional>

namespace tormalo {

/// Keeps one listener connected for as long as it lives. It may outlive the signal.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        WalkableList<Slot>* list = nullptr;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { disconnect(); }

    void disconnect();
    bool isConnected() const { return !slot_.expired(); }

private:
    std::weak_ptr<Slot> slot_;
};

/// All that one object listens to: `subscriptions += signal.connect(...)`. It is also the lifetime to give that
/// object's delayed calls, which then end together with its listening.
class Subscriptions : public Lifetime {
public:
    void operator+=(Subscription subscription);
    void clear();

private:
    std::vector<Subscription> subscriptions_;
};

/// What all signals share, whatever they carry.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

protected:
    struct Slots {
        WalkableList<Subscription::Slot> commands;
        WalkableList<Subscription::Slot> listeners;
    };

    Subscription attach(std::shared_ptr<Subscription::Slot> slot, bool isCommand);

    /// Made on first use, and shared so that a listener may destroy the signal that is calling it.
    std::shared_ptr<Slots> slots_;
};

/// An event with its payload. `dispatch` runs the mapped commands in order of mapping and then the listeners in order
/// of connecting, and returns when all have run. Whoever is disconnected meanwhile is not called; whoever connects
/// meanwhile hears the next dispatch.
template <class... Payload>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(const Payload&...)>;

    /// The listener takes either the whole payload or nothing.
    template <class Callback>
    Subscription connect(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, const Payload&...>)
            return attach(makeSlot(std::move(callback)), false);
        else
            return connect([callback = std::move(callback)](const Payload&...) mutable { callback(); });
    }

    /// Takes a copy, so that every listener sees the payload as it was sent.
    void dispatch(Payload... payload) const { // NOLINT(performance-unnecessary-value-param)
        if (const auto slots = slots_) {
            const auto call = [&](Subscription::Slot& slot) { static_cast<Slot&>(slot).listener(payload...); };
            slots->commands.forEach(call);
            slots->listeners.forEach(call);
        }
    }

private:
    friend class CommandMap;

    struct Slot : Subscription::Slot {
        Listener listener;
    };

    static std::shared_ptr<Slot> makeSlot(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        return slot;
    }

    Subscription connectCommand(Listener command) { return attach(makeSlot(std::move(command)), true); }
};

} // namespace tormalo
