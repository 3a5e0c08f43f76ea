#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/transports/AsyncPacketSocket.h"

#include <memory>
#include <vector>

namespace mavrel {

class SocketFactory;

// Packets over a datagram socket: each datagram received is one ReadPacket,
// in the order received.
class AsyncUDPSocket : public WrappedPacketSocket {
public:
    static constexpr std::uint32_t BUF_SIZE = 65536;

    explicit AsyncUDPSocket(std::unique_ptr<AsyncSocket> socket);
    ~AsyncUDPSocket() override;

    // Binds; nullptr when that fails.
    static std::unique_ptr<AsyncUDPSocket> Create(std::unique_ptr<AsyncSocket> socket,
                                                  const TalkSocketAddress& bind_address);
    static std::unique_ptr<AsyncUDPSocket> Create(SocketFactory& factory,
                                                  const TalkSocketAddress& bind_address);

    int Send(const std::uint8_t* pv, std::uint32_t cb) override { return socket_->Send(pv, cb); }
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override {
        return socket_->SendTo(pv, cb, addr);
    }
    State GetState() override { return STATE_BOUND; }

private:
    void OnReadEvent();

    std::vector<std::uint8_t> buf_;
    Event<AsyncSocket*, const EventArgs&>::Token read_;
};

}  // namespace mavrel
