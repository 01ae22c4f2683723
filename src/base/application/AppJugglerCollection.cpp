/*
 * Keeps one clock per JugglerType in the Runtime's state, so that a new run starts with fresh
 * ones, and applies the collective operations to all of them in turn.
 */
#include "base/application/AppJugglerCollection.h"

#include "base/application/Runtime.h"

namespace tormalo {
namespace {

using Clocks = std::array<Juggler, 3>;

Clocks& clocks() {
    return Runtime::state<Clocks>();
}

} // namespace

// The enumerator's value is the index, from DEFAULT at 0 to ENGINE at 2, so a new type needs a
// larger Clocks array.
Juggler& juggler(JugglerType type) {
    return clocks()[static_cast<std::size_t>(type)];
}

void AppJugglerCollection::advanceTime(double seconds) {
    for (Juggler& clock : clocks())
        clock.advanceTime(seconds);
}

void AppJugglerCollection::pauseAll() {
    for (Juggler& clock : clocks())
        clock.paused = true;
}

// This starts the ENGINE clock too, so AppActivateCommand first rules out a paused match.
void AppJugglerCollection::resumeAll() {
    for (Juggler& clock : clocks())
        clock.paused = false;
}

void AppJugglerCollection::purge() {
    for (Juggler& clock : clocks())
        clock.purge();
}

void AppJugglerCollection::remove(const Lifetime& animatable) {
    for (Juggler& clock : clocks())
        clock.remove(animatable);
}

void AppJugglerCollection::removeTweens(const Lifetime& target) {
    for (Juggler& clock : clocks())
        clock.removeTweens(target);
}

} // namespace tormalo
