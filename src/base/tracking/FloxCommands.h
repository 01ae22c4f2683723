/*
 * Hands the client its settings, tracked events and error messages. Initialisation belongs first:
 * lines written earlier carry an empty game id and version, and no key is known to blot out.
 */
#pragma once
/// What feeds the analytics client.

#include "base/application/App.h"
#include "base/application/Settings.h"
#include "base/tracking/Flox.h"

namespace tormalo {

struct InitFloxCommand {
    const Settings& settings;
    Flox& flox;

    void execute() { flox.init(settings.flox.id, settings.flox.key, App::config().version); }
};

struct FloxTrackEventCommand {
    const TrackEventVO& event;
    Flox& flox;

    void execute() { flox.logEvent(event); }
};

struct FloxLogErrorCommand {
    const std::string& message;
    Flox& flox;

    void execute() { flox.logError(message); }
};

} // namespace tormalo
