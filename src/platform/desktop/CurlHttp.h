#pragma once
/// The HTTP client of the desktop, on libcurl's multi interface: transfers move on while the game polls.

#include "platform/Http.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tormalo {

/// Certificates are checked against the system's, and nothing but http and https is spoken. libcurl is loaded with the
/// first request, so that a game that never goes online maps neither it nor the two dozen libraries that it brings.
/// An answer packed with gzip or deflate is unpacked on a worker thread: a few kilobytes may unpack to megabytes, and
/// no frame waits for that.
class CurlHttp : public Http {
public:
    /// Without that library, or with one that lacks a function, every request fails as an unreachable server does.
    explicit CurlHttp(std::string library = "libcurl.so.4");
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId send(HttpRequest request, Handler handler) override;
    void cancel(RequestId id) override;
    void poll() override;
    std::size_t pending() const override { return transfers_.size() + refused_.size() + unpacking_.size(); }

    /// Waits at most that long for any transfer to move, for a caller that has nothing else to do.
    void wait(double seconds);

    struct Library;
    struct Transfer;

private:
    /// Loads the library at the first request; after a failure `fault_` says why.
    bool load();

    std::string libraryName_;
    std::unique_ptr<const Library> curl_;
    std::string fault_;
    void* multi_ = nullptr;
    RequestId lastId_ = 0;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    /// Requests that were never sent, answered at the next poll.
    std::map<RequestId, std::pair<Handler, std::string>> refused_;
    /// Answers on their way from a worker, answered at the poll after it has ended.
    std::map<RequestId, std::pair<Handler, std::future<HttpAnswer>>> unpacking_;
    /// The workers of cancelled requests, kept until they end: dropping one would wait for it.
    std::vector<std::future<HttpAnswer>> abandoned_;
};

} // namespace tormalo
