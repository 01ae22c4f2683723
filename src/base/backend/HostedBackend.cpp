/*
 * Turns a backend call into one JSON request and its HTTP answer into data or an error. The call
 * adds the session ticket when there is one and keeps the request's id in `pending_` until the
 * answer arrives. `readAnswer` then sorts the answer without any state of the object, so the
 * handler sees the same two outcomes whatever went wrong on the way.
 */
#include "base/backend/HostedBackend.h"

#include <charconv>

namespace tormalo {

HostedBackend::HostedBackend(Http& http, const std::string& titleId, std::string baseUrl)
    : http_(http), baseUrl_(baseUrl.empty() ? "https://" + titleId + ".playfabapi.com" : std::move(baseUrl)) {
    // `call` adds its own leading slash, so a base ending in "//" loses both here.
    while (baseUrl_.ends_with('/'))
        baseUrl_.pop_back();
}

// The handlers hold `this`, so none may run once the object is gone.
HostedBackend::~HostedBackend() {
    for (const Http::RequestId id : pending_)
        http_.cancel(id);
}

void HostedBackend::call(BackendCall call, Handler handler) {
    HttpRequest request{.url = baseUrl_ + "/Client/" + call.name,
                        .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
                        .body = call.body.dump(),
                        .timeoutSeconds = call.timeoutSeconds};
    if (call.sessionTicket)
        request.headers.emplace_back("X-Authorization", *call.sessionTicket);
    // The handler needs an id that exists only after `send` returns, hence the shared slot. The
    // answer must not come before that return, or the slot would still be unset.
    auto id = std::make_shared<Http::RequestId>();
    *id = http_.send(std::move(request), [this, id, handler = std::move(handler)](const HttpAnswer& answer) {
        pending_.erase(*id);
        handler(readAnswer(answer));
    });
    pending_.insert(*id);
}

namespace {

int intOf(const nlohmann::json& object, std::string_view key, int otherwise) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

std::string textOf(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double secondsOf(const std::optional<std::string>& header) {
    // A header that does not begin with a number, such as a date, leaves 0.
    int seconds = 0;
    if (header)
        std::from_chars(header->data(), header->data() + header->size(), seconds);
    return seconds;
}

} // namespace

BackendAnswer HostedBackend::readAnswer(const HttpAnswer& answer) {
    if (answer.status == 0)
        return {.error = PlayFabError{.error = "NoAnswer", .errorMessage = answer.error}};
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    if (answer.status == 200 && body.is_object()) {
        const auto data = body.find("data");
        // A success without data reads as an empty object.
        if (data == body.end() || data->is_null())
            return {.data = nlohmann::json::object()};
        if (data->is_object())
            return {.data = *data};
    }
    PlayFabError error{.httpCode = answer.status, .error = "UnreadableAnswer"};
    double retryAfter = secondsOf(answer.header("retry-after"));
    if (body.is_object()) {
        error.errorCode = intOf(body, "errorCode", 0);
        error.error = textOf(body, "error");
        error.errorMessage = textOf(body, "errorMessage");
        // The longer wait wins: 5 in the header and 12 in the body give 12.
        retryAfter = std::max(retryAfter, static_cast<double>(intOf(body, "retryAfterSeconds", 0)));
    }
    return {.error = error, .retryAfterSeconds = retryAfter};
}

} // namespace tormalo
