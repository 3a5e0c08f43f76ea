#pragma once

#include "xmpp/net/AsyncSocket.h"

#include <memory>

namespace mavrel {

// An AsyncSocket that wraps another, owns it and forwards to it. The wrapped
// socket's events arrive at the On...Event handlers, which raise them again
// on the adapter unless a subclass handles them itself.
class AsyncSocketAdapter : public AsyncSocket {
public:
    explicit AsyncSocketAdapter(std::unique_ptr<AsyncSocket> socket);
    ~AsyncSocketAdapter() override;

    AsyncSocket* wrapped() const { return socket_.get(); }

    TalkSocketAddress GetLocalAddress() override { return socket_->GetLocalAddress(); }
    TalkSocketAddress GetRemoteAddress() override { return socket_->GetRemoteAddress(); }
    int Bind(const TalkSocketAddress& addr) override { return socket_->Bind(addr); }
    int Connect(const TalkSocketAddress& addr) override { return socket_->Connect(addr); }
    int Send(const std::uint8_t* pv, std::uint32_t cb) override { return socket_->Send(pv, cb); }
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override {
        return socket_->SendTo(pv, cb, addr);
    }
    int Recv(std::uint8_t* pv, std::uint32_t cb) override { return socket_->Recv(pv, cb); }
    int RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) override {
        return socket_->RecvFrom(pv, cb, addr);
    }
    int Listen(int backlog) override { return socket_->Listen(backlog); }
    int Close() override { return socket_->Close(); }
    int GetError() override { return socket_->GetError(); }
    void SetError(int code) override { socket_->SetError(code); }
    ConnState GetState() override { return socket_->GetState(); }
    int EstimateMTU(std::uint16_t& mtu) override { return socket_->EstimateMTU(mtu); }
    int SetOption(Option opt, int value) override { return socket_->SetOption(opt, value); }
    bool IsBlocking() override;
    int GetOption(Option opt, int& value) override;
    AsyncSocket* Accept(TalkSocketAddress& addr) override;

protected:
    virtual void OnConnectEvent(AsyncSocket*) { SignalConnectEvent(EventArgs{}); }
    virtual void OnReadEvent(AsyncSocket*) { SignalReadEvent(EventArgs{}); }
    virtual void OnWriteEvent(AsyncSocket*) { SignalWriteEvent(EventArgs{}); }
    virtual void OnCloseEvent(AsyncSocket*, int err) { SignalCloseEvent(TypedEventArgs<int>{err}); }

    std::unique_ptr<AsyncSocket> socket_;

private:
    Event<AsyncSocket*, const EventArgs&>::Token read_, write_, connect_;
    Event<AsyncSocket*, const TypedEventArgs<int>&>::Token close_;
};

}  // namespace mavrel
