#include "platform/desktop/CurlHttp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace tormalo {
namespace {

TEST(Http, OnlyHttpsAndTheLoopbackAreReachable) {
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
    EXPECT_EQ(encodeUriComponent("Ana & Bo/?=ü~"), "Ana%20%26%20Bo%2F%3F%3D%C3%BC~");
}

struct CurlHttpTest : testing::Test {
    httplib::Server server;
    std::thread thread;
    int port = server.bind_to_any_port("127.0.0.1");
    CurlHttp http;

    CurlHttpTest() {
        server.Get("/long", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(10000, 'x'), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Retry-After", "3");
            response.status = 429;
            response.set_content(request.get_header_value("X-Authorization") + request.body, "text/plain");
        });
        server.Get("/silent", [](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        });
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~CurlHttpTest() override {
        server.stop();
        thread.join();
    }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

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
    const HttpAnswer echoed = await({.url = url("/echo"), .headers = {{"X-Authorization", "T"}}, .body = "{}"});
    EXPECT_EQ(echoed.status, 429);
    EXPECT_EQ(echoed.body, "T{}");
    EXPECT_EQ(echoed.header("Retry-After"), "3");

    EXPECT_EQ(await({.method = "GET", .url = url("/long")}).body.size(), 10000);
    const HttpAnswer cut = await({.method = "GET", .url = url("/long"), .maxAnswerBytes = 1000});
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.error, "the answer is too long");

    const HttpAnswer silent = await({.method = "GET", .url = url("/silent"), .timeoutSeconds = 0.3});
    EXPECT_EQ(silent.status, 0);
    EXPECT_FALSE(silent.error.empty());

    EXPECT_EQ(await({.url = "http://example.com/"}).status, 0);
}

TEST_F(CurlHttpTest, ACancelledRequestIsNeverAnswered) {
    bool isAnswered = false;
    const Http::RequestId id =
        http.send({.method = "GET", .url = url("/long")}, [&](const HttpAnswer&) { isAnswered = true; });
    http.cancel(id);
    for (int polls = 0; polls < 20; ++polls) {
        http.wait(0.01);
        http.poll();
    }
    EXPECT_FALSE(isAnswered);
    EXPECT_EQ(http.pending(), 0);
}

} // namespace
} // namespace tormalo
