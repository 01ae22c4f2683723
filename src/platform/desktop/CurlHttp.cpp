/*
 * Sends HTTP requests through a libcurl that is loaded at run time. A request is kept under its id
 * in one of three maps: refused_ when it cannot be sent, transfers_ while curl works on it, and
 * unpacking_ while a worker thread inflates its compressed body. Calling poll moves them all
 * forward and calls the handlers, so nothing arrives unless it is called regularly; wait only
 * sleeps until there may be something to poll for. The maps have no lock, and the workers never
 * touch them.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>

namespace tormalo {

/// The functions of libcurl that the client calls, found in the library once it is loaded.
struct CurlHttp::Library {
    // A function added here also needs its `find` line in openLibrary, or its pointer stays null.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_cleanup) multiCleanup;
};

// One request under way, with all that curl points into while it runs. curl holds the address of
// the transfer and of the request's body, so it lives behind a unique_ptr and is never copied. It
// must be out of the multi handle before it is destroyed.
struct CurlHttp::Transfer {
    const Library& curl;
    CURL* easy = curl.easyInit();
    curl_slist* headerList = nullptr;
    HttpRequest request;
    Handler handler;
    HttpAnswer answer;
    bool isTooLong = false;

    explicit Transfer(const Library& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl.slistFreeAll(headerList);
        curl.easyCleanup(easy);
    }
};

namespace {

// curl calls this for each piece of the body as it comes. The limit applies here to the bytes as
// they were sent, and again in inflateStream to the unpacked ones; a body of exactly
// maxAnswerBytes passes.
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

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char character) { return std::tolower(character); });
    return lower;
}

// curl passes one whole header line at a time, without a terminating null. "Content-Type:
// text/html" is kept as "content-type" and "text/html", without its line end; the blank line that
// closes the headers has no colon and is passed over.
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlHttp::Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        transfer.answer.headers.clear(); // a redirect's or a 100's headers are not the answer's
    else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string name = lowerCase(line.substr(0, colon));
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        transfer.answer.headers.emplace_back(std::move(name), value);
    }
    return size * count;
}

bool isReady(const std::future<HttpAnswer>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

enum class Inflation { WHOLE, DAMAGED, TOO_LONG };

/// Unpacks a stream of the kind that `windowBits` names, as zlib reads them, into `body`, up to `maxBytes`.
Inflation inflateStream(std::string_view stream, int windowBits, std::size_t maxBytes, std::string& body) {
    z_stream unpacking{};
    if (inflateInit2(&unpacking, windowBits) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&unpacking, &inflateEnd);
    unpacking.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    unpacking.avail_in = static_cast<uInt>(stream.size());
    std::array<char, 1 << 16> chunk{};
    // Unpacks 64 KiB at a time and checks the limit before appending, so a small stream cannot
    // swell `body` beyond it. With maxBytes at 100000 the first 65536 bytes fit, a second full
    // chunk would make 131072, and the result is TOO_LONG with the first chunk still in `body`.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        unpacking.next_out = reinterpret_cast<Bytef*>(chunk.data());
        unpacking.avail_out = static_cast<uInt>(chunk.size());
        // When the input runs out before the stream's end, zlib can make no progress and returns
        // Z_BUF_ERROR, so a cut stream leaves the loop instead of turning in it for ever.
        status = inflate(&unpacking, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Inflation::DAMAGED; // or cut short
        const std::size_t length = chunk.size() - unpacking.avail_out;
        if (body.size() + length > maxBytes)
            return Inflation::TOO_LONG;
        body.append(chunk.data(), length);
    }
    return Inflation::WHOLE;
}

/// Runs on a worker thread. The body comes as it was sent; it leaves unpacked, or in its place an error.
HttpAnswer unpacked(HttpAnswer answer, const std::string& encoding, std::size_t maxBytes) {
    const std::string packed = std::exchange(answer.body, {});
    // zlib's window bits that also read a gzip header, and those of a deflate stream without zlib's.
    constexpr int GZIP = MAX_WBITS + 16;
    constexpr int RAW = -MAX_WBITS;
    Inflation inflation = inflateStream(packed, encoding == "deflate" ? MAX_WBITS : GZIP, maxBytes, answer.body);
    // Some servers send a deflated answer without its zlib header.
    if (inflation == Inflation::DAMAGED && encoding == "deflate") {
        answer.body.clear();
        inflation = inflateStream(packed, RAW, maxBytes, answer.body);
    }
    if (inflation != Inflation::WHOLE) {
        answer.status = 0;
        answer.body.clear();
        answer.error = inflation == Inflation::TOO_LONG ? "the answer is too long" : "the answer's packing is damaged";
    }
    return answer;
}

/// Null, and what is missing in `fault`, if the library or one of its functions is not there.
std::unique_ptr<const CurlHttp::Library> openLibrary(const std::string& name, std::string& fault) {
    // RTLD_NOW makes a library with unresolved functions fail here instead of in the middle of a
    // later call.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fault = dlerror();
        return nullptr;
    }
    auto library = std::make_unique<CurlHttp::Library>();
    // `fault` must come in empty: it keeps the first missing name, and any text in it counts as a
    // failure below.
    const auto find = [&]<class Function>(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(dlsym(handle, symbol));
        if (!function && fault.empty())
            fault = fmt::format("{} has no {}", name, symbol);
    };
    find(library->globalInit, "curl_global_init");
    find(library->easyInit, "curl_easy_init");
    find(library->easySetopt, "curl_easy_setopt");
    find(library->easyGetinfo, "curl_easy_getinfo");
    find(library->easyStrerror, "curl_easy_strerror");
    find(library->easyCleanup, "curl_easy_cleanup");
    find(library->slistAppend, "curl_slist_append");
    find(library->slistFreeAll, "curl_slist_free_all");
    find(library->multiInit, "curl_multi_init");
    find(library->multiAddHandle, "curl_multi_add_handle");
    find(library->multiRemoveHandle, "curl_multi_remove_handle");
    find(library->multiPerform, "curl_multi_perform");
    find(library->multiInfoRead, "curl_multi_info_read");
    find(library->multiPoll, "curl_multi_poll");
    find(library->multiCleanup, "curl_multi_cleanup");
    if (!fault.empty()) {
        dlclose(handle);
        return nullptr;
    }
    // The library stays loaded for the rest of the run: its global state is set up once, for every client.
    static std::once_flag once;
    std::call_once(once, [&] { library->globalInit(CURL_GLOBAL_DEFAULT); });
    return library;
}

} // namespace

CurlHttp::CurlHttp(std::string library) : libraryName_(std::move(library)) {}

CurlHttp::~CurlHttp() {
    if (!curl_)
        return;
    for (auto& [id, transfer] : transfers_)
        curl_->multiRemoveHandle(multi_, transfer->easy);
    // ~Transfer calls through the library's table, so the transfers go while curl_ is still there,
    // and before the multi handle does. Their handlers are not called.
    transfers_.clear();
    curl_->multiCleanup(multi_);
}

// Tries only once. A failure leaves fault_ set, so later calls return false at once without
// another warning, and send passes the same fault on to each handler.
bool CurlHttp::load() {
    if (!curl_ && fault_.empty()) {
        curl_ = openLibrary(libraryName_, fault_);
        if (curl_)
            multi_ = curl_->multiInit();
        else
            logWarning("Nothing can be sent over HTTP: {}", fault_);
    }
    return curl_ != nullptr;
}

// Never calls the handler itself: a refusal is kept in refused_ for the next poll, so the caller
// has the id before the answer comes.
Http::RequestId CurlHttp::send(HttpRequest request, Handler handler) {
    const RequestId id = ++lastId_;
    if (!isReachableAddress(request.url)) {
        refused_.emplace(id, std::pair(std::move(handler), "only https, or http on the loopback, is spoken"));
        return id;
    }
    if (!load()) {
        refused_.emplace(id, std::pair(std::move(handler), fault_));
        return id;
    }
    auto transfer = std::make_unique<Transfer>(*curl_);
    // Moved in before any option is set, because curl keeps only the address of the body given as
    // CURLOPT_POSTFIELDS. The options must therefore read from `transfer->request`, not from the
    // parameter.
    transfer->request = std::move(request);
    transfer->handler = std::move(handler);
    CURL* easy = transfer->easy;
    const HttpRequest& sent = transfer->request;

    // easySetopt is variadic, so nothing converts its arguments: a number must be passed as a
    // long, hence the L suffixes and the casts.
    curl_->easySetopt(easy, CURLOPT_URL, sent.url.c_str());
    curl_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An address on the loopback may be plain http, but a redirect may lead only to https.
    curl_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_->easySetopt(easy, CURLOPT_FOLLOWLOCATION, sent.followRedirects ? 1L : 0L);
    curl_->easySetopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_->easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
    // Connecting gets at most 5 seconds of the whole: a timeout of 30 gives 5000 ms here, and one
    // of 3 gives 3000.
    curl_->easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(sent.timeoutSeconds, 5.0) * 1000));
    curl_->easySetopt(easy, CURLOPT_USERAGENT, "Tormalo");
    // Only what is unpacked on a worker is asked for, and curl hands it over packed.
    curl_->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_->easySetopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_->easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easySetopt(easy, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_->easySetopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (sent.method == "GET")
        curl_->easySetopt(easy, CURLOPT_HTTPGET, 1L);
    else {
        curl_->easySetopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
        curl_->easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
        curl_->easySetopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    }
    // curl would otherwise wait a second for a "100 Continue" before a larger body.
    transfer->headerList = curl_->slistAppend(transfer->headerList, "Expect:");
    for (const auto& [name, value] : sent.headers)
        transfer->headerList = curl_->slistAppend(transfer->headerList, fmt::format("{}: {}", name, value).c_str());
    curl_->easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    curl_->multiAddHandle(multi_, easy);
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttp::cancel(RequestId id) {
    refused_.erase(id);
    if (const auto found = unpacking_.find(id); found != unpacking_.end()) {
        // The future comes from std::async, so its destructor would block until the worker is
        // done. It is set aside instead, and poll drops it once it is ready.
        abandoned_.push_back(std::move(found->second.second));
        unpacking_.erase(found);
    }
    if (const auto found = transfers_.find(id); found != transfers_.end()) {
        curl_->multiRemoveHandle(multi_, found->second->easy);
        transfers_.erase(found);
    }
}

void CurlHttp::poll() {
    // A handler may send or cancel, so each is called after its request has left the books.
    for (auto refused = std::exchange(refused_, {}); auto& [id, entry] : refused)
        entry.first(HttpAnswer{.error = entry.second});
    std::erase_if(abandoned_, isReady);
    std::vector<std::pair<Handler, HttpAnswer>> finished;
    // Ready answers are gathered first and handed out after the loop, since a handler that cancels
    // would change the map being walked.
    for (auto entry = unpacking_.begin(); entry != unpacking_.end();) {
        if (!isReady(entry->second.second)) {
            ++entry;
            continue;
        }
        finished.emplace_back(std::move(entry->second.first), entry->second.second.get());
        entry = unpacking_.erase(entry);
    }
    for (const auto& [handler, answer] : finished)
        handler(answer);

    // With no transfer there may be no library either, so curl_ must not be touched.
    if (transfers_.empty())
        return;
    int running = 0;
    curl_->multiPerform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = std::ranges::find_if(
            transfers_, [&](const auto& entry) { return entry.second->easy == message->easy_handle; });
        if (found == transfers_.end())
            continue;
        const RequestId id = found->first;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_->multiRemoveHandle(multi_, transfer->easy);

        HttpAnswer answer = std::move(transfer->answer);
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_->easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            answer.status = static_cast<int>(status);
            std::string encoding = lowerCase(answer.header("content-encoding").value_or(""));
            if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
                // The policy has to be std::launch::async: a deferred task would never count as
                // ready in isReady. The result is handed over by a later poll, as this one has
                // already gone through unpacking_.
                unpacking_.emplace(id, std::pair(std::move(transfer->handler),
                                                 std::async(std::launch::async, unpacked, std::move(answer),
                                                            std::move(encoding), transfer->request.maxAnswerBytes)));
                continue;
            }
            // A packing that was not asked for, such as "br" or the list "gzip, br", is refused
            // rather than passed on as if it were the plain body.
            if (!encoding.empty() && encoding != "identity") {
                answer.status = 0;
                answer.body.clear();
                answer.error = fmt::format("the answer is packed as {}, which is not known here", encoding);
            }
        } else {
            answer.status = 0;
            answer.body.clear();
            answer.error = transfer->isTooLong ? "the answer is too long" : curl_->easyStrerror(message->data.result);
        }
        transfer->handler(answer);
    }
}

void CurlHttp::wait(double seconds) {
    // With nothing in transfer, the wait is for the first entry of unpacking_ alone; with nothing
    // there either, it returns at once.
    if (transfers_.empty()) {
        if (!unpacking_.empty())
            unpacking_.begin()->second.second.wait_for(std::chrono::duration<double>(seconds));
        return;
    }
    int events = 0;
    // Returns as soon as a socket has something to do, or after the time given: 0.25 seconds
    // become 250 ms. A poll must follow to act on it.
    curl_->multiPoll(multi_, nullptr, 0, static_cast<int>(seconds * 1000), &events);
}

} // namespace tormalo
