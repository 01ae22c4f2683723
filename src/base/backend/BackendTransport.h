#pragma once
/// The way by which the backend service's calls are answered: the hosted service, or its stand-in inside the game.

#include "base/backend/PlayFabSignals.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace tormalo {

struct BackendAnswer {
    /// The call's `data` on success.
    std::optional<nlohmann::json> data;
    std::optional<PlayFabError> error;
    /// What a throttled answer asks for; 0 when it says nothing.
    double retryAfterSeconds = 0;
};

struct BackendCall {
    std::string name; ///< Such as "LoginWithCustomID".
    nlohmann::json body;
    std::optional<std::string> sessionTicket;
    double timeoutSeconds = 10;
};

class BackendTransport {
public:
    using Handler = std::function<void(const BackendAnswer&)>;

    virtual ~BackendTransport() = default;

    /// The handler is called exactly once, never before `call` returns, unless the transport is destroyed first.
    virtual void call(BackendCall call, Handler handler) = 0;

    /// Hands over answers that are due. Called on every frame.
    virtual void advance() {}
};

} // namespace tormalo
