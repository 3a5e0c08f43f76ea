#pragma once

#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/net/XmppAsyncSocket.h"

#include <memory>
#include <vector>

namespace mavrel {

class PhysicalSocket;
class TalkThread;

// The XMPP client's transport over one TCP socket: an output buffer, an
// open/closed state, and the inner socket's events turned into its own. Made
// on the network thread for one connection attempt; everything runs there.
class XmppSocket : public XmppAsyncSocket {
public:
    static constexpr std::size_t kBufferSize = 64000;

    explicit XmppSocket(const XmppClientSettings& settings);
    ~XmppSocket() override;

    SocketState state() override { return state_; }
    int error() override { return 0; }
    int GetError() override { return error_; }
    bool Connect(const TalkSocketAddress& addr) override;
    bool Read(std::uint8_t* data, std::uint32_t len, int& len_read) override;
    // A block larger than the free room goes out in pieces; false when the
    // inner socket could not take it (Closed has then been raised).
    bool Write(const std::uint8_t* data, std::uint32_t len) override;
    bool Close() override;
    void Destructor() override { Close(); }
    bool StartTls(const std::string& domainname) override;

    virtual void SignalConnected() { Connected.Raise(this, EventArgs{}); }
    virtual void SignalSSLConnected() { SSLConnected.Raise(this, EventArgs{}); }
    virtual void SignalClosed() { Closed.Raise(this, EventArgs{}); }
    virtual void SignalEventRead() { EventRead.Raise(this, EventArgs{}); }

    std::uint32_t BufferedBytes() const { return bufferlen; }

private:
    // False when bytes stay because the inner socket took none.
    bool Flush();

    std::unique_ptr<PhysicalSocket> inner_socket_;
    SocketState state_ = STATE_CLOSED;
    std::vector<std::uint8_t> buffer_;
    std::uint32_t bufferlen = 0;
    XmppClientSettings settings_;
    int error_ = 0;
    TalkThread* pth;
    std::vector<EventSubscription> subscriptions_;
};

}  // namespace mavrel
