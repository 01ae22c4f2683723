#pragma once
/// The kinds of command, and how each is run.
///
/// A command is a struct of references with `void execute()`. One that takes time has `void execute(Done done)` instead
/// and calls `done` once; it dies when `execute` returns, so its callbacks capture what they need, never `this`. A
/// guard is a struct of references with `bool approve() const`.

#include "framework/context/Injector.h"

#include <array>

namespace tormalo {

using Done = std::function<void(bool success)>;

/// Runs a command of any kind. `done` may be empty.
template <class Command, class... Payload>
void runCommand(Injector& injector, const Done& done, const Payload&... payload) {
    if constexpr (requires { Command::run(injector, done, payload...); }) {
        Command::run(injector, done, payload...);
    } else if constexpr (requires(Command command) { command.execute(done); }) {
        injector.create<Command>(payload...).execute(done ? done : Done([](bool) {}));
    } else {
        injector.create<Command>(payload...).execute();
        if (done)
            done(true);
    }
}

/// A command that is skipped, which counts as success, unless its guard approves when its turn comes.
template <class Command, class Guard>
struct Guarded {
    template <class... Payload>
    static void run(Injector& injector, const Done& done, const Payload&... payload) {
        if (injector.create<Guard>(payload...).approve())
            runCommand<Command>(injector, done, payload...);
        else if (done)
            done(true);
    }
};

/// The base of a macro: each step is built and run when the one before is done, and sees the macro's payload. A step
/// that fails does not stop the others, one that throws does. The macro succeeds when all of its steps did.
template <class... Steps>
class Sequence {
public:
    template <class... Payload>
    static void run(Injector& injector, const Done& done, const Payload&... payload) {
        runFrom(0, true, injector, done, payload...);
    }

private:
    template <class... Payload>
    static void runFrom(std::size_t step, bool success, Injector& injector, const Done& done,
                        const Payload&... payload) {
        static constexpr std::array STEPS{&runCommand<Steps, Payload...>...};
        if (step == STEPS.size()) {
            if (done)
                done(success);
            return;
        }
        const auto next = [step, success, &injector, done, payload...](bool stepSuccess) {
            runFrom(step + 1, success && stepSuccess, injector, done, payload...);
        };
        STEPS[step](injector, next, payload...);
    }
};

} // namespace tormalo
