#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/net/AsyncSocket.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mavrel {

// One whole packet and who sent it.
struct ReadPacketEventArgs : EventArgs {
    ReadPacketEventArgs(const std::uint8_t* d, std::uint32_t n, TalkSocketAddress from)
        : data(d), length(n), remote(std::move(from)) {}
    const std::uint8_t* data;
    std::uint32_t length;
    TalkSocketAddress remote;
};

// A socket that moves whole packets instead of a byte stream.
class AsyncPacketSocket {
public:
    enum State {
        STATE_CLOSED = 0,
        STATE_BINDING = 1,
        STATE_BOUND = 2,
        STATE_CONNECTING = 3,
        STATE_CONNECTED = 4,
    };

    virtual ~AsyncPacketSocket() = default;

    virtual TalkSocketAddress GetLocalAddress() = 0;
    virtual TalkSocketAddress GetRemoteAddress() = 0;
    // The packet's size when taken, else -1 with the error on the socket.
    virtual int Send(const std::uint8_t* pv, std::uint32_t cb) = 0;
    virtual int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) = 0;
    virtual State GetState() = 0;
    virtual int Close() = 0;
    virtual int GetOption(TalkSocket::Option opt, int& value) = 0;
    virtual int SetOption(TalkSocket::Option opt, int value) = 0;
    virtual int GetError() = 0;
    virtual void SetError(int error) = 0;

    Event<AsyncPacketSocket*, const ReadPacketEventArgs&> ReadPacket;
    Event<AsyncPacketSocket*, const TalkSocketAddress&> AddressReady;
    Event<AsyncPacketSocket*> Connect;
    Event<AsyncPacketSocket*, int> CloseEvent;
    // The caller keeps the accepted socket by holding the pointer.
    Event<AsyncPacketSocket*, std::shared_ptr<AsyncPacketSocket>> NewConnection;
};

// A packet socket over an AsyncSocket it owns, forwarding what both share.
class WrappedPacketSocket : public AsyncPacketSocket {
public:
    explicit WrappedPacketSocket(std::unique_ptr<AsyncSocket> socket)
        : socket_(std::move(socket)) {}

    TalkSocketAddress GetLocalAddress() override { return socket_->GetLocalAddress(); }
    TalkSocketAddress GetRemoteAddress() override { return socket_->GetRemoteAddress(); }
    int Close() override { return socket_->Close(); }
    int GetOption(TalkSocket::Option opt, int& value) override {
        return socket_->GetOption(opt, value);
    }
    int SetOption(TalkSocket::Option opt, int value) override {
        return socket_->SetOption(opt, value);
    }
    int GetError() override { return socket_->GetError(); }
    void SetError(int error) override { socket_->SetError(error); }

    AsyncSocket* wrapped() const { return socket_.get(); }

protected:
    std::unique_ptr<AsyncSocket> socket_;
};

}  // namespace mavrel
