#pragma once
/// The HTTP client of the desktop, on libcurl's multi interface: transfers move on while the game polls.

#include "platform/Http.h"

#include <map>
#include <memory>

namespace tormalo {

/// Certificates are checked against the system's, and nothing but http and https is spoken.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId send(HttpRequest request, Handler handler) override;
    void cancel(RequestId id) override;
    void poll() override;
    std::size_t pending() const override { return transfers_.size() + refused_.size(); }

    /// Waits at most that long for any transfer to move, for a caller that has nothing else to do.
    void wait(double seconds);

    struct Transfer;

private:
    void* multi_;
    RequestId lastId_ = 0;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    /// Requests that were never sent, answered at the next poll.
    std::map<RequestId, std::pair<Handler, std::string>> refused_;
};

} // namespace tormalo
