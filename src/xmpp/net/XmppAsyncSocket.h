#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The transport the XMPP client writes its stream to and reads it from.
class XmppAsyncSocket {
public:
    enum SocketState {
        STATE_CLOSED = 0,
        STATE_CLOSING = 1,
        STATE_CONNECTING = 2,
        STATE_OPEN = 3,
        STATE_TLS_CONNECTING = 4,
        STATE_TLS_OPEN = 5,
    };

    virtual ~XmppAsyncSocket() = default;

    virtual SocketState state() = 0;
    virtual int error() = 0;
    virtual int GetError() = 0;
    virtual bool Connect(const TalkSocketAddress& addr) = 0;
    virtual bool Read(std::uint8_t* data, std::uint32_t len, int& len_read) = 0;
    virtual bool Write(const std::uint8_t* data, std::uint32_t len) = 0;
    virtual bool Close() = 0;
    virtual void Destructor() = 0;
    virtual bool StartTls(const std::string& domainname) = 0;

    Event<XmppAsyncSocket*, const EventArgs&> Connected;
    Event<XmppAsyncSocket*, const EventArgs&> SSLConnected;
    Event<XmppAsyncSocket*, const EventArgs&> Closed;
    Event<XmppAsyncSocket*, const EventArgs&> EventRead;
};

}  // namespace mavrel
