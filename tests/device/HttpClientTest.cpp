/*
 * Runs HttpClient against a scripted loopback server and checks the HttpResult each request ends
 * in. Get only starts a transfer; its callback runs when the test drains the MainThreadQueue, so
 * the tests loop through DrainUntil until the expected callback or server count is seen. The queue
 * and the server are declared before the client and so outlive it, also where the client is
 * destroyed with a request still open.
 */
#include "device/HttpClient.h"

#include "testkit/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using namespace std::chrono_literals;

// On return addr holds the port the kernel picked, because port 0 was bound. The caller owns the
// descriptor and closes it; after a failure it may be -1.
int LoopbackSocket(sockaddr_in& addr) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ADD_FAILURE() << "cannot bind a loopback socket";
    }
    return fd;
}

std::string Redirect(const std::string& to) {
    return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nConnection: close\r\nLocation: " + to +
           "\r\n\r\n";
}

// The routes the cases below use; any other path answers 404 "no such page".
void Script(testkit::LoopbackHttpServer& server) {
    server.Serve("/ok", "hello");
    server.Serve("/big", std::string(4000, 'b'));
    // No length: the end of the body is the close.
    server.Raw("/stream", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(4000, 's'));
    server.Raw("/redirect", Redirect("/ok"));
    server.Raw("/loop", Redirect("/loop"));
    server.Raw("/to-file", Redirect("file:///etc/passwd"));
    server.Silent("/silent");
}

// Drains the queue until the condition holds; false after a generous bound.
bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        queue.DrainAll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

HttpOptions SmallOptions() {
    // 1000 bytes lies below the 4000 byte bodies of /big and /stream, and 500 ms ends /silent long
    // before DrainUntil gives up at 20 s.
    HttpOptions options;
    options.maxResponseBytes = 1000;
    options.timeout = 500ms;
    options.connectTimeout = 500ms;
    return options;
}

struct Case {
    const char* name;
    std::string url;  // a path on the server, or a whole URL
    bool ok;
    int status;
    std::string body;
    std::string errorPart;
};

TEST(HttpClientTest, DeliversEachOutcomeOnTheDrainingThread) {
    testkit::LoopbackHttpServer server;
    Script(server);
    sockaddr_in closed;
    // Holding the port without listening makes a connect fail and keeps other programs off that
    // port until the close below.
    int refusing = LoopbackSocket(closed);  // bound, never listening
    const std::string refusedUrl =
        "http://127.0.0.1:" + std::to_string(ntohs(closed.sin_port)) + "/";

    // The status is that of the last response received: 302 when a redirect is not followed, 200
    // when the body passed the cap, 0 when no response came. /big can be refused by its announced
    // length, /stream only by counting bytes. "imed out" leaves the case of the first letter open.
    const std::vector<Case> cases = {
        {"200", "/ok", true, 200, "hello", ""},
        {"404", "/missing", false, 404, "no such page", "404"},
        {"redirect", "/redirect", true, 200, "hello", ""},
        {"too many redirects", "/loop", false, 302, "", "redirect"},
        {"redirect off http", "/to-file", false, 302, "", "not supported"},
        {"over cap with length", "/big", false, 200, "", "larger than 1000"},
        {"over cap streamed", "/stream", false, 200, "", "larger than 1000"},
        {"never answers", "/silent", false, 0, "", "imed out"},
        {"refused", refusedUrl, false, 0, "", "connect"},
        {"not http", "file:///etc/passwd", false, 0, "", "not supported"},
    };

    MainThreadQueue queue;
    HttpClient client(SmallOptions(), queue);
    std::vector<std::optional<HttpResult>> results(cases.size());
    std::atomic<bool> offThread{false};
    const auto mainThread = std::this_thread::get_id();
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string url = cases[i].url[0] == '/' ? server.Url(cases[i].url) : cases[i].url;
        // i is copied, since the callback runs in a later drain, when the loop has moved on; the
        // index lets results come in any order.
        client.Get(url, [&, i](const HttpResult& r) {
            if (std::this_thread::get_id() != mainThread)
                offThread = true;
            results[i] = r;
        });
    }
    ASSERT_TRUE(DrainUntil(queue, [&] {
        for (auto& r : results)
            if (!r)
                return false;
        return true;
    }));
    EXPECT_FALSE(offThread);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const HttpResult& r = *results[i];
        EXPECT_EQ(r.ok, cases[i].ok);
        EXPECT_EQ(r.httpStatus, cases[i].status);
        EXPECT_EQ(r.body, cases[i].body);
        EXPECT_EQ(r.ok, r.error.empty()) << r.error;
        // An empty errorPart is found at position 0, so the rows that succeed pass here as well.
        EXPECT_NE(r.error.find(cases[i].errorPart), std::string::npos) << r.error;
    }
    ::close(refusing);
}

TEST(HttpClientTest, CancelAndDestructionDropOutstandingCallbacks) {
    testkit::LoopbackHttpServer server;
    Script(server);
    MainThreadQueue queue;
    HttpOptions options;  // the default time-out: only Cancel ends these
    int called = 0;
    {
        HttpClient client(options, queue);
        client.Get(server.Url("/silent"), [&](const HttpResult&) { ++called; });
        // Waiting for the server to count the request makes Cancel hit a transfer under way, not
        // one still to start.
        ASSERT_TRUE(DrainUntil(queue, [&] { return server.Requests() == 1; }));
        client.Cancel();
        queue.DrainAll();
        EXPECT_EQ(called, 0);

        // Usable again after Cancel.
        bool ok = false;
        client.Get(server.Url("/ok"), [&](const HttpResult& r) { ok = r.ok; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return ok; }));

        client.Get(server.Url("/silent"), [&](const HttpResult&) { ++called; });
        // The third request, after the first /silent and /ok; leaving the block then destroys the
        // client while it is open.
        ASSERT_TRUE(DrainUntil(queue, [&] { return server.Requests() == 3; }));
    }
    queue.DrainAll();
    EXPECT_EQ(called, 0);
}

TEST(HttpClientTest, CallbackMayDestroyTheClient) {
    testkit::LoopbackHttpServer server;
    Script(server);
    MainThreadQueue queue;
    auto client = std::make_unique<HttpClient>(SmallOptions(), queue);
    int status = 0;
    client->Get(server.Url("/ok"), [&](const HttpResult& r) {
        // The status is stored before the reset. After it the client is gone while its own
        // callback still runs, so the delivery must not touch the client once the callback
        // returns.
        status = r.httpStatus;
        client.reset();
    });
    ASSERT_TRUE(DrainUntil(queue, [&] { return client == nullptr; }));
    EXPECT_EQ(status, 200);
}

TEST(HttpClientTest, EscapeComponentLeavesOnlyUnreservedBytes) {
    struct Case {
        std::string in, out;
    };
    // Escapes go by byte, so the two bytes of one accented letter give %C3%A9. Dots stay but the
    // slash becomes %2F, which keeps ../x a single path segment.
    for (const Case& c :
         {Case{"abcXYZ019-._~", "abcXYZ019-._~"}, Case{"a b", "a%20b"},
          Case{"../x?y=1&z#", "..%2Fx%3Fy%3D1%26z%23"}, Case{"\xC3\xA9", "%C3%A9"}, Case{"", ""}}) {
        EXPECT_EQ(HttpClient::EscapeComponent(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace mavrel
