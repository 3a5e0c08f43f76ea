#pragma once

#include <asio.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace mavrel {

// A listening socket on 127.0.0.1 and the one thread that runs it, shared by
// the test server's services: each accepted connection is handed over on
// that thread. Start and Stop come from the owner's thread.
class LoopbackListener {
public:
    using Accepted = std::function<void(asio::ip::tcp::socket)>;

    LoopbackListener() = default;
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Listens (port 0: any free one) and starts the thread; gives the bound
    // port, also when it runs already. Throws when the port cannot be had.
    std::uint16_t Start(std::uint16_t port, Accepted accepted);
    // Closes the listening socket, then runs `closeAll` on the thread, which
    // must close every connection so that the thread finds no work left and
    // ends; returns once it has.
    void Stop(const std::function<void()>& closeAll);
    std::uint16_t Port() const { return port_; }

    asio::io_context io{1};

private:
    void Accept();

    std::unique_ptr<asio::ip::tcp::acceptor> acceptor_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    Accepted accepted_;
};

}  // namespace mavrel
