#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {

// An HTTP-bind (BOSH) front for the test server: a connection manager on
// 127.0.0.1 that carries each binding session over a TCP connection of its
// own to the server's XMPP port. A session opens with the stream header the
// creation request stands for; body content goes to the server as it is,
// and whole elements from the server come back in the answers. A request
// with nothing to send is held up to kHoldMs. It allows two requests at a
// time. A test peer, one thread per HTTP connection.
class BoshFront {
public:
    static constexpr int kHoldMs = 250;

    explicit BoshFront(std::uint16_t xmppPort);
    ~BoshFront();
    BoshFront(const BoshFront&) = delete;
    BoshFront& operator=(const BoshFront&) = delete;

    // Listens on 127.0.0.1 (any free port) and gives the bound port.
    std::uint16_t Start();
    void Stop();
    std::string Url() const;
    // Sessions made so far, and HTTP requests served.
    int Sessions() const;
    int Requests() const { return requests_.load(); }

private:
    struct Session;

    void AcceptLoop();
    void Serve(int fd);
    std::string Handle(const std::string& body);
    std::string Create(const std::string& to);
    std::shared_ptr<Session> Find(const std::string& sid);

    std::uint16_t xmppPort_;
    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Session>> sessions_;
    int nextSid_ = 0;
    std::vector<int> clients_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

}  // namespace mavrel
