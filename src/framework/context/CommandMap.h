#pragma once
/// Says which commands run on which signal. Mappings may be made and removed at any time, also by the commands.

#include "framework/context/Command.h"

namespace tormalo {

class CommandMap {
public:
    explicit CommandMap(Injector& injector) : injector_(injector) {}

    /// The command runs after those mapped to the signal so far. A pair that is mapped already keeps its place.
    template <class SignalType, class Command>
    void map() {
        add<SignalType, Command, false>(injector_.get<SignalType>());
    }

    /// As `map`, but the mapping is removed just before its command runs.
    template <class SignalType, class Command>
    void mapOnce() {
        add<SignalType, Command, true>(injector_.get<SignalType>());
    }

    template <class SignalType, class Command>
    void unmap() {
        remove(idOf<SignalType>(), idOf<Command>());
    }

    template <class SignalType>
    void unmapAll() {
        removeAll(idOf<SignalType>());
    }

    /// Runs a command without a signal.
    template <class Command, class... Payload>
    void execute(const Payload&... payload) {
        runCommand<Command>(injector_, {}, payload...);
    }

private:
    struct Mapping {
        std::size_t signal;
        std::size_t command;
        Subscription subscription;
    };

    template <class T>
    static std::size_t idOf() {
        return TypeId<CommandMap>::of<T>();
    }

    template <class SignalType, class Command, bool ONCE, class... Payload>
    void add(Signal<Payload...>& signal) {
        if (contains(idOf<SignalType>(), idOf<Command>()))
            return;
        insert(idOf<SignalType>(), idOf<Command>(),
               signal.connectCommand(Trigger<Payload...>{*this, &trigger<SignalType, Command, ONCE, Payload...>}));
    }

    /// One listener type per payload instead of one per mapping keeps the configs quick to compile.
    template <class... Payload>
    struct Trigger {
        CommandMap& commands;
        void (*run)(CommandMap&, const Payload&...);

        void operator()(const Payload&... payload) const { run(commands, payload...); }
    };

    template <class SignalType, class Command, bool ONCE, class... Payload>
    static void trigger(CommandMap& commands, const Payload&... payload) {
        if constexpr (ONCE)
            commands.unmap<SignalType, Command>();
        commands.execute<Command>(payload...);
    }

    bool contains(std::size_t signal, std::size_t command) const;
    void insert(std::size_t signal, std::size_t command, Subscription subscription);
    void remove(std::size_t signal, std::size_t command);
    void removeAll(std::size_t signal);

    Injector& injector_;
    std::vector<Mapping> mappings_;
};

} // namespace tormalo
