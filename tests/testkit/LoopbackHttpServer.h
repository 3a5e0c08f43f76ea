#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mavrel::testkit {

// A scripted HTTP/1.1 server on 127.0.0.1 for tests, one connection at a
// time. Each path answers as set with Serve (200 and the body), Reply (any
// status), Raw (these exact bytes, then close) or Silent (reads the request
// and never answers); other paths get a 404. Routes may change while the
// server runs.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Serve(const std::string& path, std::string body);
    void Reply(const std::string& path, std::string status, std::string body);
    void Raw(const std::string& path, std::string response);
    void Silent(const std::string& path);

    std::string Url(const std::string& path) const;
    int Requests() const { return requests_.load(); }
    int RequestsFor(const std::string& path) const;

private:
    struct Route {
        std::string status;
        std::string body;
        bool silent = false;
        bool raw = false;  // body is the whole response
    };

    void Run();
    void Handle(int fd);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::vector<int> silent_;  // only the server thread touches it until join
    std::thread thread_;
};

}  // namespace mavrel::testkit
