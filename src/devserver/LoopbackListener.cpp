/*
 * Runs an accept loop on a single io thread and passes each socket to the owner's callback.
 */
#include "devserver/LoopbackListener.h"

namespace mavrel {

std::uint16_t LoopbackListener::Start(std::uint16_t port, Accepted accepted) {
    if (acceptor_)
        return port_;
    const asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
    acceptor_ = std::make_unique<asio::ip::tcp::acceptor>(io, ep, true);
    // Read back from the socket, since a requested port 0 becomes a real number only on binding.
    port_ = acceptor_->local_endpoint().port();
    accepted_ = std::move(accepted);
    // The first accept is queued before the thread starts; otherwise run() could find no work and
    // return at once.
    Accept();
    thread_ = std::thread([this] { io.run(); });
    return port_;
}

void LoopbackListener::Stop(const std::function<void()>& closeAll) {
    if (!thread_.joinable())
        return;
    asio::post(io, [this, closeAll] {
        asio::error_code ignored;
        acceptor_->close(ignored);
        closeAll();
    });
    // With the acceptor and every socket closed, run() ends for want of work.
    thread_.join();
    acceptor_.reset();
}

void LoopbackListener::Accept() {
    acceptor_->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        // Closing the acceptor ends the pending accept with an error; not accepting again lets
        // run() finish.
        if (ec)
            return;
        accepted_(std::move(socket));
        Accept();
    });
}

}  // namespace mavrel
