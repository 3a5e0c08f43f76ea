#include "device/HttpClient.h"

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

// A scripted HTTP/1.1 server on 127.0.0.1, one connection at a time:
//   /ok        200 "hello"
//   /missing   404 "no such page"
//   /big       200 with 4000 bytes and their length
//   /stream    200 with 4000 bytes and no length (the end is the close)
//   /redirect  302 to /ok
//   /loop      302 to itself
//   /to-file   302 to a file: URL
//   /silent    reads the request and never answers
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        sockaddr_in addr;
        listen_ = LoopbackSocket(addr);
        port_ = ntohs(addr.sin_port);
        ::listen(listen_, 16);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (int fd : silent_)
            ::close(fd);
        ::close(listen_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests() const { return requests_.load(); }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                Handle(fd);
        }
    }

    void Handle(int fd) {
        std::string head;
        char buf[1024];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                break;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            head.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        std::string path;
        if (auto sp = head.find(' '); sp != std::string::npos) {
            path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        }
        if (path == "/silent") {
            silent_.push_back(fd);
            return;
        }
        std::string reply;
        if (path == "/ok") {
            reply = Response("200 OK", "hello");
        } else if (path == "/big") {
            reply = Response("200 OK", std::string(4000, 'b'));
        } else if (path == "/stream") {
            reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(4000, 's');
        } else if (path == "/redirect") {
            reply = Response("302 Found", "", "Location: /ok\r\n");
        } else if (path == "/to-file") {
            reply = Response("302 Found", "", "Location: file:///etc/passwd\r\n");
        } else if (path == "/loop") {
            reply = Response("302 Found", "", "Location: /loop\r\n");
        } else {
            reply = Response("404 Not Found", "no such page");
        }
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        ::close(fd);
    }

    static std::string Response(const std::string& status, const std::string& body,
                                const std::string& extra = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> silent_;  // only the server thread touches it until join
    std::thread thread_;
};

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
    LoopbackHttpServer server;
    sockaddr_in closed;
    int refusing = LoopbackSocket(closed);  // bound, never listening
    const std::string refusedUrl =
        "http://127.0.0.1:" + std::to_string(ntohs(closed.sin_port)) + "/";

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
        EXPECT_NE(r.error.find(cases[i].errorPart), std::string::npos) << r.error;
    }
    ::close(refusing);
}

TEST(HttpClientTest, CancelAndDestructionDropOutstandingCallbacks) {
    LoopbackHttpServer server;
    MainThreadQueue queue;
    HttpOptions options;  // the default time-out: only Cancel ends these
    int called = 0;
    {
        HttpClient client(options, queue);
        client.Get(server.Url("/silent"), [&](const HttpResult&) { ++called; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return server.Requests() == 1; }));
        client.Cancel();
        queue.DrainAll();
        EXPECT_EQ(called, 0);

        // Usable again after Cancel.
        bool ok = false;
        client.Get(server.Url("/ok"), [&](const HttpResult& r) { ok = r.ok; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return ok; }));

        client.Get(server.Url("/silent"), [&](const HttpResult&) { ++called; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return server.Requests() == 3; }));
    }
    queue.DrainAll();
    EXPECT_EQ(called, 0);
}

TEST(HttpClientTest, CallbackMayDestroyTheClient) {
    LoopbackHttpServer server;
    MainThreadQueue queue;
    auto client = std::make_unique<HttpClient>(SmallOptions(), queue);
    int status = 0;
    client->Get(server.Url("/ok"), [&](const HttpResult& r) {
        status = r.httpStatus;
        client.reset();
    });
    ASSERT_TRUE(DrainUntil(queue, [&] { return client == nullptr; }));
    EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace mavrel
