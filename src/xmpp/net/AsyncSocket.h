#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/TypedEventArgs.h"
#include "xmpp/net/TalkSocket.h"

namespace mavrel {

// A socket that reports readiness through events on its own thread.
class AsyncSocket : public TalkSocket {
public:
    Event<AsyncSocket*, const EventArgs&> ReadEvent;
    Event<AsyncSocket*, const EventArgs&> WriteEvent;
    Event<AsyncSocket*, const EventArgs&> ConnectEvent;
    // Carries the platform socket error code (0: the peer ended the stream).
    Event<AsyncSocket*, const TypedEventArgs<int>&> CloseEvent;

    virtual void SignalReadEvent(const EventArgs& e) { ReadEvent.Raise(this, e); }
    virtual void SignalWriteEvent(const EventArgs& e) { WriteEvent.Raise(this, e); }
    virtual void SignalConnectEvent(const EventArgs& e) { ConnectEvent.Raise(this, e); }
    virtual void SignalCloseEvent(const TypedEventArgs<int>& e) { CloseEvent.Raise(this, e); }

    virtual AsyncSocket* Accept(TalkSocketAddress& addr) = 0;
};

}  // namespace mavrel
