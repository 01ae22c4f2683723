#pragma once
/// Requests over HTTP that never hold up a frame: the answers are handed over on the game's thread when it polls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tormalo {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// The whole exchange, from the first byte sent to the last received.
    double timeoutSeconds = 10;
    /// A longer answer is cut off and counts as no answer.
    std::size_t maxAnswerBytes = 4 << 20;
    /// Only to https addresses.
    bool followRedirects = false;
};

struct HttpAnswer {
    /// 0 when nothing usable came back, and then `error` says why.
    int status = 0;
    std::string error;
    HttpHeaders headers; ///< Names in lower case.
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
};

class Http {
public:
    using RequestId = std::uint64_t;
    using Handler = std::function<void(const HttpAnswer&)>;

    virtual ~Http() = default;

    /// Every request ends in exactly one call of its handler, from `poll`, unless it is cancelled first. Only https
    /// addresses, and http ones on the loopback, are reached; any other is answered with an error.
    virtual RequestId send(HttpRequest request, Handler handler) = 0;

    /// The handler is never called.
    virtual void cancel(RequestId id) = 0;

    /// Hands over what has been answered since the last poll.
    virtual void poll() = 0;

    virtual std::size_t pending() const = 0;
};

/// True for https addresses, and for http ones whose host is a loopback address or "localhost".
bool isReachableAddress(std::string_view url);

/// Percent-encodes everything but the letters, digits and "-._~", for a part of an address or a form value.
std::string encodeUriComponent(std::string_view text);

} // namespace tormalo
