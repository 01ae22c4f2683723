#pragma once
/// The backend's steps of the start-up, and the commands on its signals.

#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "framework/context/Command.h"
#include "platform/Log.h"

namespace tormalo {

struct InitPlayFabServiceCommand {
    PlayFabService& service;

    void execute() { service.init(); }
};

/// Ends once the login has succeeded or failed, within the service's start-up time. A valid social login logs in
/// as the account that holds it.
struct PlayFabInitialLoginCommand {
    PlayFabService& service;
    const FacebookService& facebook;

    void execute(Done done) { service.initialLogin(facebook.accessToken(), std::move(done)); }
};

struct IsLoggedInGuard {
    const PlayFabService& service;

    bool approve() const { return service.isLoggedIn(); }
};

/// Says in the log how the start-up left the backend.
struct InitPlayFabCompleteCommand {
    const PlayFabService& service;

    void execute() {
        logInfo("The {} backend is {}", service.isEmbedded() ? "embedded" : "hosted",
                service.isLoggedIn() ? "ready" : "out of reach for now");
    }
};

struct SavePersistentDataCommand {
    const std::vector<PersistentItem>& items;
    PlayFabService& service;

    void execute() { service.savePersistentData(items); }
};

struct PlayFabTrackEventCommand {
    const TrackEventVO& event;
    PlayFabService& service;

    void execute() { service.trackEvent(event); }
};

} // namespace tormalo
