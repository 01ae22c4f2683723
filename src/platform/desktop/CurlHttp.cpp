#include "platform/desktop/CurlHttp.h"

#include "platform/Log.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>

namespace tormalo {

struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    Handler handler;
    HttpAnswer answer;
    bool isTooLong = false;

    ~Transfer() {
        curl_slist_free_all(headerList);
        curl_easy_cleanup(easy);
    }
};

namespace {

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlHttp::Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.answer.body.size() + length > transfer.request.maxAnswerBytes) {
        transfer.isTooLong = true;
        return 0; // ends the transfer
    }
    transfer.answer.body.append(data, length);
    return length;
}

std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlHttp::Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        transfer.answer.headers.clear(); // a redirect's or a 100's headers are not the answer's
    else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char character) { return std::tolower(character); });
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        transfer.answer.headers.emplace_back(std::move(name), value);
    }
    return size * count;
}

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlHttp::CurlHttp() {
    initialiseOnce();
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    for (auto& [id, transfer] : transfers_)
        curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

Http::RequestId CurlHttp::send(HttpRequest request, Handler handler) {
    const RequestId id = ++lastId_;
    if (!isReachableAddress(request.url)) {
        refused_.emplace(id, std::pair(std::move(handler), "only https, or http on the loopback, is spoken"));
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->request = std::move(request);
    transfer->handler = std::move(handler);
    CURL* easy = transfer->easy;
    const HttpRequest& sent = transfer->request;

    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, sent.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(sent.timeoutSeconds, 5.0) * 1000));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tormalo");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (sent.method == "GET")
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    }
    // curl would otherwise wait a second for a "100 Continue" before a larger body.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    for (const auto& [name, value] : sent.headers)
        transfer->headerList = curl_slist_append(transfer->headerList, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttp::cancel(RequestId id) {
    refused_.erase(id);
    if (const auto found = transfers_.find(id); found != transfers_.end()) {
        curl_multi_remove_handle(multi_, found->second->easy);
        transfers_.erase(found);
    }
}

void CurlHttp::poll() {
    // A handler may send or cancel, so each is called after its request has left the books.
    for (auto refused = std::exchange(refused_, {}); auto& [id, entry] : refused)
        entry.first(HttpAnswer{.error = entry.second});

    if (transfers_.empty())
        return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = std::ranges::find_if(
            transfers_, [&](const auto& entry) { return entry.second->easy == message->easy_handle; });
        if (found == transfers_.end())
            continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_multi_remove_handle(multi_, transfer->easy);

        HttpAnswer answer = std::move(transfer->answer);
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            answer.status = static_cast<int>(status);
        } else {
            answer.status = 0;
            answer.body.clear();
            answer.error = transfer->isTooLong ? "the answer is too long" : curl_easy_strerror(message->data.result);
        }
        transfer->handler(answer);
    }
}

void CurlHttp::wait(double seconds) {
    if (transfers_.empty())
        return;
    int events = 0;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(seconds * 1000), &events);
}

} // namespace tormalo
