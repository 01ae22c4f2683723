/*
 * Drives the HTTP client against a real server on a loopback port, which runs on a thread of its
 * own. A request is sent with a callback, and the test's thread then waits and polls until the
 * callback has run. Calls of inflate are counted in total and for each thread, which tells on
 * whose time an answer is unpacked. Other tests cover the addresses allowed, cancelling, and the
 * moment at which libcurl is loaded.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/Log.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <link.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Atomic because the unpacking runs on other threads than the test's.
std::atomic<int> inflations = 0;
// Each thread has its own copy, so a test that reads it sees the calls made on its own thread
// alone.
thread_local int inflationsOnThisThread = 0;

} // namespace

/// Stands in for zlib's, for the tests and for libcurl alike (the tests export it), to show where answers are unpacked.
extern "C" int inflate(z_streamp stream, int flush) {
    // RTLD_NEXT finds the definition that comes after this one, which is zlib's; calling inflate
    // by name would come back here without end. The lookup is made once.
    static const auto real = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "inflate"));
    ++inflations;
    ++inflationsOnThisThread;
    return real(stream, flush);
}

namespace tormalo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Whether a library whose file is named so is mapped into this process.
bool isLoaded(std::string_view fileName) {
    std::pair<std::string_view, bool> search{fileName, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& [name, isFound] = *static_cast<std::pair<std::string_view, bool>*>(data);
            // The slash in names like "/libcurl.so.4" makes the whole file name match, and not
            // just the end of a longer one.
            isFound = std::string_view(info->dlpi_name).ends_with(name);
            // A non-zero result ends the walk; otherwise the next library would overwrite the
            // finding.
            return isFound ? 1 : 0;
        },
        &search);
    return search.second;
}

TEST(Http, OnlyHttpsAndTheLoopbackAreReachable) {
    // Plain http is accepted for loopback hosts, the whole 127 block included. A name that merely
    // begins like a loopback address, as 127.0.0.1.example.com does, is refused.
    const std::pair<std::string_view, bool> addresses[] = {
        {"https://a1b2c.playfabapi.com/Client/GetUserData", true},
        {"http://127.0.0.1:8080/Client/GetUserData", true},
        {"http://127.4.5.6/", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/", true},
        {"http://graph.facebook.com/me", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://user@10.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://host/a b", false},
        {"ftp://127.0.0.1/", false},
    };
    for (const auto& [address, isReachable] : addresses)
        EXPECT_EQ(isReachableAddress(address), isReachable) << address;
    // Characters are escaped byte by byte in UTF-8, so ü becomes %C3%BC, while ~ stays as it is.
    EXPECT_EQ(encodeUriComponent("Ana & Bo/?=ü~"), "Ana%20%26%20Bo%2F%3F%3D%C3%BC~");
}

// The order of the members matters: the port is bound on the server above it, and is known before
// any test builds an address.
struct CurlHttpTest : testing::Test {
    httplib::Server server;
    std::thread thread;
    int port = server.bind_to_any_port("127.0.0.1");
    CurlHttp http;

    CurlHttpTest() {
        server.Get("/long", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(10000, 'x'), "text/plain");
        });
        // Gives back a header and the body of the request under an error status, to show that such
        // a status still arrives as a full answer.
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Retry-After", "3");
            response.status = 429;
            response.set_content(request.get_header_value("X-Authorization") + request.body, "text/plain");
        });
        // Sleeps for longer than the 0.3 seconds that the test allows.
        server.Get("/silent", [](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        });
        // Its query names the packing and the window bits of zlib that make the body, and how many bytes to cut off.
        server.Get("/packed", [](const httplib::Request& request, httplib::Response& response) {
            // The 8 MiB of one letter shrink to roughly a thousandth, so it is the unpacked length
            // that exceeds the limit and not what is sent.
            const std::string body =
                request.get_param_value("bytes") == "many" ? std::string(8 << 20, 'x') : "{\"ok\":1}";
            std::string packed = pack(body, std::stoi(request.get_param_value("bits")));
            // Cutting 4 bytes from a gzip body takes away the length at its very end, so the
            // stream never comes to its close.
            packed.resize(packed.size() - std::stoul(request.get_param_value("cut")));
            response.set_header("Content-Encoding", request.get_param_value("as"));
            // A type that the server would not pack again.
            response.set_content(packed, "application/octet-stream");
        });
        thread = std::thread([this] { server.listen_after_bind(); });
        // A short test could otherwise call stop() before the server listens, and the join might
        // then wait for a server that starts later.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~CurlHttpTest() override {
        // Must come before the join, since the thread stays in listen_after_bind until the server
        // is stopped.
        server.stop();
        thread.join();
    }

    // The window bits choose the wrapping, as zlib defines it: 31 gives gzip, 15 the zlib format
    // and -15 bare deflate data.
    static std::string pack(std::string_view bytes, int windowBits) {
        z_stream packing{};
        deflateInit2(&packing, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
        // Room for the worst case lets a single call of deflate finish the stream; the string is
        // then cut to the bytes really written.
        std::string packed(deflateBound(&packing, bytes.size()), '\0');
        packing.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        packing.avail_in = static_cast<uInt>(bytes.size());
        packing.next_out = reinterpret_cast<Bytef*>(packed.data());
        packing.avail_out = static_cast<uInt>(packed.size());
        deflate(&packing, Z_FINISH);
        packed.resize(packing.total_out);
        deflateEnd(&packing);
        return packed;
    }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    // Sends a request and polls until its callback has filled the local answer, giving up after
    // 1000 waits of at most about 0.01 seconds, some ten seconds in all. Without an answer,
    // value() throws and the test fails.
    HttpAnswer await(HttpRequest request) {
        std::optional<HttpAnswer> answer;
        http.send(std::move(request), [&](const HttpAnswer& given) { answer = given; });
        for (int polls = 0; !answer && polls < 1000; ++polls) {
            http.wait(0.01);
            http.poll();
        }
        EXPECT_EQ(http.pending(), 0);
        return answer.value();
    }
};

TEST_F(CurlHttpTest, EveryRequestEndsInItsAnswerOrAnError) {
    // No method is named and yet the POST route answers, so POST is the default.
    const HttpAnswer echoed = await({.url = url("/echo"), .headers = {{"X-Authorization", "T"}}, .body = "{}"});
    EXPECT_EQ(echoed.status, 429);
    EXPECT_EQ(echoed.body, "T{}");
    EXPECT_EQ(echoed.header("Retry-After"), "3");

    EXPECT_EQ(await({.method = "GET", .url = url("/long")}).body.size(), 10000);
    // The body of 10000 bytes passes the limit of 1000; the request then ends with status 0 and an
    // error and not with a shortened body.
    const HttpAnswer cut = await({.method = "GET", .url = url("/long"), .maxAnswerBytes = 1000});
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.error, "the answer is too long");

    const HttpAnswer silent = await({.method = "GET", .url = url("/silent"), .timeoutSeconds = 0.3});
    EXPECT_EQ(silent.status, 0);
    EXPECT_FALSE(silent.error.empty());

    // Plain http to a host beyond the loopback is refused, which also ends in an answer with
    // status 0.
    EXPECT_EQ(await({.url = "http://example.com/"}).status, 0);
}

TEST_F(CurlHttpTest, APackedAnswerIsUnpackedOffTheGamesThread) {
    struct Case {
        std::string query;
        std::string body;
        std::string error;
    };
    // Servers send "deflate" both with and without the zlib wrapping, so both must unpack. In the
    // last case the bytes are gzip all the same: the header alone decides how they are read.
    const Case cases[] = {
        {"as=gzip&bits=31&cut=0", R"({"ok":1})", ""},
        {"as=deflate&bits=15&cut=0", R"({"ok":1})", ""},
        {"as=deflate&bits=-15&cut=0", R"({"ok":1})", ""},
        {"as=gzip&bits=31&cut=4", "", "the answer's packing is damaged"},
        {"as=gzip&bits=31&cut=0&bytes=many", "", "the answer is too long"},
        {"as=br&bits=31&cut=0", "", "the answer is packed as br, which is not known here"},
    };
    inflations = 0;
    for (const auto& [query, body, error] : cases) {
        const HttpAnswer answer = await({.method = "GET", .url = url("/packed?" + query)});
        EXPECT_EQ(answer.status, error.empty() ? 200 : 0) << query;
        EXPECT_EQ(answer.body, body) << query;
        EXPECT_EQ(answer.error, error) << query;
    }
    // Without this the zero below would prove nothing, as it would also hold if the counting
    // inflate were never called.
    EXPECT_GT(inflations, 0);
    EXPECT_EQ(inflationsOnThisThread, 0) << "a frame waited for an answer to be unpacked";
}

TEST_F(CurlHttpTest, ACancelledRequestIsNeverAnswered) {
    bool isAnswered = false;
    const Http::RequestId id =
        http.send({.method = "GET", .url = url("/long")}, [&](const HttpAnswer&) { isAnswered = true; });
    http.cancel(id);
    // Some 0.2 seconds of polling, in which an answer over the loopback would have come if the
    // request were still alive.
    for (int polls = 0; polls < 20; ++polls) {
        http.wait(0.01);
        http.poll();
    }
    EXPECT_FALSE(isAnswered);
    EXPECT_EQ(http.pending(), 0);
}

TEST_F(CurlHttpTest, LoadsLibcurlWithTheFirstRequestThatItSends) {
    // Any test before this one could have loaded it; ctest runs each test in a process of its own.
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "Only a process of its own shows when libcurl is loaded";
    // The checks for absence must come before the request that is really sent, as that one maps
    // the library.
    EXPECT_FALSE(isLoaded("/libcurl.so.4")) << "The tests link libcurl, or making a client loads it";
    EXPECT_EQ(await({.url = "http://example.com/"}).status, 0);
    EXPECT_FALSE(isLoaded("/libcurl.so.4")) << "A request that is refused loads it";

    // A connection left open would hold up the server's end by seconds.
    EXPECT_EQ(await({.method = "GET", .url = url("/long"), .headers = {{"Connection", "close"}}}).body.size(), 10000);
    EXPECT_TRUE(isLoaded("/libcurl.so.4"));
}

// The first library cannot be opened; the second opens but lacks curl's functions. Both must end
// alike, with errors that name the library.
TEST(CurlHttp, WithoutItsLibraryEveryRequestFailsAndThatIsToldOnce) {
    // One that is not there, and one that is but has nothing of curl's.
    for (const std::string library : {"libtormalo-absent.so.4", "libz.so.1"}) {
        ProblemCollector problems;
        CurlHttp http(library);
        std::vector<HttpAnswer> answers;
        for (int request = 0; request < 2; ++request)
            http.send({.url = "http://127.0.0.1:9/"}, [&](const HttpAnswer& answer) { answers.push_back(answer); });
        // One poll without a wait is enough, as no network is involved in these failures.
        http.poll();
        ASSERT_EQ(answers.size(), 2) << library;
        for (const HttpAnswer& answer : answers) {
            EXPECT_EQ(answer.status, 0);
            EXPECT_THAT(answer.error, HasSubstr(library));
        }
        EXPECT_EQ(http.pending(), 0);
        // Two requests failed, yet exactly one problem may be reported.
        EXPECT_THAT(problems.take(), ElementsAre(AllOf(HasSubstr("HTTP"), HasSubstr(library))));
    }
}

} // namespace
} // namespace tormalo
