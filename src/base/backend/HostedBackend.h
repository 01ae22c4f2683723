#pragma once
/// The hosted backend's client API over HTTPS.

#include "base/backend/BackendTransport.h"
#include "platform/Http.h"

#include <set>

namespace tormalo {

/// Posts each call as JSON to `{base}/Client/{call}`. The session ticket is the only secret it sends.
class HostedBackend : public BackendTransport {
public:
    /// `baseUrl` is the title's own address when empty.
    HostedBackend(Http& http, const std::string& titleId, std::string baseUrl);
    ~HostedBackend() override;

    void call(BackendCall call, Handler handler) override;

    /// Reads one answer of the client API, or says what is wrong with it.
    static BackendAnswer readAnswer(const HttpAnswer& answer);

private:
    Http& http_;
    std::string baseUrl_;
    std::set<Http::RequestId> pending_;
};

} // namespace tormalo
