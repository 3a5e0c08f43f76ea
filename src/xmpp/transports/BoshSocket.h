#pragma once

#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/net/XmppAsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/transports/BoshConstants.h"
#include "xmpp/transports/BoshResponse.h"
#include "xmpp/transports/ByteBuffer.h"
#include "xmpp/transports/ConnectSession.h"
#include "xmpp/transports/StreamText.h"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace mavrel {

class AsyncSocket;
class TalkThread;

// The XMPP stream over HTTP binding (XEP-0124 with XEP-0206), as a transport
// the XMPP client can use in place of TCP. Writes are split into the
// stream's header, its close and the data between them by reading the
// markup: the first header is carried by the session creation, later ones
// are restarts, the close is the session's terminate, data goes out as body
// content. Answers become a readable byte stream that starts with a
// synthetic stream header (again after each restart). Two connections carry
// the requests, so one can wait at the server while the other sends.
// Everything runs on the network thread that made the socket; the HTTP
// workers reach it only through posted messages.
class BoshSocket : public XmppAsyncSocket, public MessageHandler {
public:
    // The id of the synthetic stream header.
    static constexpr const char* kStreamId = "2571493049";

    explicit BoshSocket(const XmppClientSettings& settings);
    ~BoshSocket() override;

    SocketState state() override { return state_; }
    int error() override { return error_; }
    int GetError() override { return error_; }
    // Sends the session creation request; addr is not used (the settings'
    // BoshUrl is the endpoint).
    bool Connect(const TalkSocketAddress& addr) override;
    bool Read(std::uint8_t* data, std::uint32_t len, int& len_read) override;
    bool Write(const std::uint8_t* data, std::uint32_t len) override;
    // Terminates the session when it is open; raises Closed unless it never
    // started.
    bool Close() override;
    // Ends the session with the server (a terminate request, sent only once
    // the session is created) while this socket is in session creation or
    // the session; true then, false once terminating or closed.
    bool TerminateSession();
    void Destructor() override;
    bool StartTls(const std::string& domainname) override;

    void OnMessage(Message& pmsg) override;

    SOCKET_STATE GetState() const { return m_state; }
    void SetState(SOCKET_STATE s) { m_state = s; }
    int GetRID() const { return m_rid; }
    int IncrementRID() { return ++m_rid; }
    void SetError(int e) { error_ = e; }
    // The binding server's host at the port of its HTTP-bind service,
    // resolved when the socket is made; only kept, the URL is what is used.
    const std::shared_ptr<TalkSocketAddress>& ServerAddress() const { return m_serverAddress; }
    // Our connections are HTTP requests, never sockets of their own.
    ConnectSession* GetConnectSession(AsyncSocket*) { return nullptr; }
    const BoshSettings& Settings() const { return m_settings; }
    ConnectSession* GetConnectSession(CONNECTION_STATE s);
    ConnectSession* GetPushConnectSession() { return GetConnectSession(PUSH_STATE); }
    ConnectSession* GetPullConnectSession() { return GetConnectSession(PULL_STATE); }
    ConnectSession& Connection(std::size_t i) { return *m_connections[i]; }

    // Whether a request with nextRid may go out while the lowest request
    // still unanswered carries lowestOutstanding (0: none): the server keeps
    // at most `requests` of ours (at least one per connection), and a rid
    // beyond that window makes it end the session.
    static bool RidInWindow(int nextRid, int lowestOutstanding, int requests);
    static constexpr int kBoshPort = 5280;

private:
    struct Queued {
        StreamText::Kind kind;
        std::string text;
    };

    void Pump();
    bool NextRidInWindow() const;
    void SendSessionCreateRequest();
    void SendPollRequest(ConnectSession& conn, bool bRestart);
    void SendData(ConnectSession& conn, const std::string& text);
    void SendSessionTerminateRequest(ConnectSession& conn);
    void OnReadEvent(ConnectSession* conn);
    void OnCloseEvent(int err);
    void HandleResponse(ConnectSession& conn, const Response& resp);
    void SetBoshSettings(const Response& resp);
    void AppendRead(const std::string& text);
    std::string StreamHeader() const;
    std::string BodyStart(int rid) const;

    XmppClientSettings settings_;
    std::shared_ptr<TalkSocketAddress> m_serverAddress;
    std::vector<std::unique_ptr<ConnectSession>> m_connections;
    std::deque<Queued> m_dataQueue;
    SOCKET_STATE m_state = NONE_STATE;
    SocketState state_ = STATE_CLOSED;
    int error_ = 0;
    BoshSettings m_settings;
    int m_rid = BoshConstants::START_RID;
    bool headerSeen_ = false;     // the engine's first header was taken
    bool headerPending_ = false;  // a restart waits for its new stream
    ConnectSession* terminating_ = nullptr;
    TalkThread* monitoring_thread_;
    ByteBuffer m_readBuffer;
};

}  // namespace mavrel
