#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/transports/BoshConstants.h"
#include "xmpp/transports/ByteBuffer.h"
#include "xmpp/transports/HttpPostWorker.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace mavrel {

class TalkThread;

enum CONNECTION_STATE { NA = 0, CONN_CLOSED = 1, PUSH_STATE = 2, PULL_STATE = 3 };

// One HTTP connection of the binding session: posts one body at a time to
// the binding URL, keeps it until answered so it can be sent again, times
// the wait for the answer and retries network failures with a doubling,
// capped back-off. A body sent MAX_SENDS times without an answer gives the
// session up (Closed, with 10054). The HTTP worker only hands answers back;
// every state change happens on the network thread that made the
// connection, through posted messages.
class ConnectSession : public MessageHandler {
public:
    static constexpr int MSG_REQUEST_FAILED = 6;

    ConnectSession(const XmppClientSettings& settings, CONNECTION_STATE state);
    ~ConnectSession() override;

    // A body to send (appended to the waiting list), or "" to send the oldest
    // unanswered one again.
    int Send(const std::string& packet, bool bWait);
    int Send(const std::string& packet, int rid, bool bWait);
    void SetResponseReceived();
    // Every answered byte not yet taken; false when there is none or the
    // connection is closed.
    bool ReadData(std::string& out);
    int GetRid() const;
    CONNECTION_STATE GetState() const { return m_state; }
    void SetState(CONNECTION_STATE st) { m_state = st; }
    void SetBoshSettings(const BoshSettings& set) { m_settings = set; }
    // The oldest body not yet answered, the one a resend carries; nullptr
    // when none waits.
    const std::string* GetDataToSend() const;
    // What carries the current request: one worker that always replaces its
    // request, so there is no request object to hand out.
    HttpPostWorker* GetRequestSocket() const { return worker_.get(); }
    // A connect attempt while a back-off is pending: the pending retry
    // gives way to the next, longer one; nothing when none is pending.
    int TryConnect();
    // The connection works again: the back-off ends and the oldest waiting
    // body goes out now.
    void OnConnectEvent();
    // Lets go of the request and the waiting bodies without a close.
    void Destructor();
    const BoshSettings& GetBoshSettings() const { return m_settings; }
    // Aborts the outstanding request, unless letFinish: then it goes on to
    // the server and its answer is dropped.
    bool Close(bool letFinish = false);

    void OnMessage(Message& pmsg) override;

    // The delay of the last back-off in ms, and how many were scheduled (tests).
    int LastReconnectDelayMs() const { return lastDelayMs_; }
    int ReconnectsScheduled() const { return reconnects_; }

    Event<ConnectSession*> EventRead;
    Event<ConnectSession*, int> Closed;

private:
    void StartRequest(bool bWait);
    void OnAnswer(const HttpPostWorker::Result& result);
    void OnReadEvent(const std::string& text);
    void HandleRequestError(HttpPostWorker::Failure kind, long code);
    void TryReConnect();

    XmppClientSettings m_xmppsettings;
    CONNECTION_STATE m_state;
    std::deque<std::string> m_waitingRespData;
    int m_rid = -1;
    BoshSettings m_settings;
    int m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
    bool m_bReconnect = false;
    int sends_ = 0;  // of the oldest waiting body
    int lastDelayMs_ = 0;
    int reconnects_ = 0;
    bool gaveUp_ = false;
    bool letFinish_ = false;
    TalkThread* monitoring_thread_;
    ByteBuffer m_readBuffer;
    // Joined first when the connection goes, so no answer arrives after.
    std::unique_ptr<HttpPostWorker> worker_ = std::make_unique<HttpPostWorker>();
};

}  // namespace mavrel
