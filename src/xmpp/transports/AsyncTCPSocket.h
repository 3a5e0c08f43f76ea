#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/transports/AsyncPacketSocket.h"

#include <memory>
#include <vector>

namespace mavrel {

// Packets over a stream socket, each framed by its length in two bytes
// (most significant first), so 65535 bytes is the largest packet. A
// listening socket turns accepted connections into new packet sockets. Runs
// on the wrapped socket's thread.
class AsyncTCPSocket : public WrappedPacketSocket {
public:
    static constexpr std::uint32_t MAX_PACKET_SIZE = 65535;
    static constexpr std::uint32_t PKT_LEN_SIZE = 2;
    static constexpr std::uint32_t BUF_SIZE = MAX_PACKET_SIZE + PKT_LEN_SIZE;

    AsyncTCPSocket(std::unique_ptr<AsyncSocket> socket, bool listen);
    ~AsyncTCPSocket() override;

    // Binds and connects; nullptr when either fails.
    static std::unique_ptr<AsyncTCPSocket> Create(std::unique_ptr<AsyncSocket> socket,
                                                  const TalkSocketAddress& bind_address,
                                                  const TalkSocketAddress& remote_address);

    // Over 65535 bytes: -1 with 10040. While an earlier packet is still
    // going out: -1 with 10035 (would block); retry on the write event.
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    // Only to the connected peer (compared by value), else -1 with 10057.
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
    // Unframed bytes.
    int SendRaw(const std::uint8_t* pv, std::uint32_t cb);
    State GetState() override;

protected:
    // Raises ReadPacket for each whole packet held and keeps a partial one.
    virtual void ProcessInput(std::uint8_t* data, std::uint32_t& len);

private:
    int Flush();
    void OnReadEvent(AsyncSocket* socket);
    void OnWriteEvent();

    bool listen_;
    std::vector<std::uint8_t> inbuf_;
    std::uint32_t inpos_ = 0;
    std::vector<std::uint8_t> outbuf_;
    std::uint32_t outpos_ = 0;
    Event<AsyncSocket*, const EventArgs&>::Token read_, write_, connect_;
    Event<AsyncSocket*, const TypedEventArgs<int>&>::Token close_;
};

}  // namespace mavrel
