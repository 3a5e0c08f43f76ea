#include "xmpp/transports/ConnectSession.h"

#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"
#include "xmpp/transports/BoshResponse.h"
#include "xmpp/transports/SocketErrors.h"

#include <algorithm>

namespace mavrel {

namespace {
struct Failed : MessageData {
    Failed(HttpPostWorker::Failure k, long c) : kind(k), code(c) {}
    HttpPostWorker::Failure kind;
    long code;
};
}  // namespace

ConnectSession::ConnectSession(const XmppClientSettings& settings, CONNECTION_STATE state)
    : m_xmppsettings(settings),
      m_state(state),
      monitoring_thread_(ThreadManager::Instance().CurrentThread()) {}

ConnectSession::~ConnectSession() {
    // A terminate on its way gets a moment to reach the server.
    if (letFinish_)
        worker_->WaitIdle(1000);
    worker_.reset();
    monitoring_thread_->Clear(this);
}

int ConnectSession::Send(const std::string& packet, int rid, bool bWait) {
    m_rid = rid;
    return Send(packet, bWait);
}

int ConnectSession::Send(const std::string& packet, bool bWait) {
    if (m_state == CONN_CLOSED || gaveUp_)
        return 0;
    if (!packet.empty()) {
        m_waitingRespData.push_back(packet);
    } else if (m_waitingRespData.empty()) {
        return 0;
    }
    if (++sends_ > BoshConstants::MAX_SENDS) {
        // The server never answered this body: the session is lost.
        gaveUp_ = true;
        monitoring_thread_->Clear(this);
        worker_->Abort();
        monitoring_thread_->Post(this, BoshConstants::MSG_GIVE_UP);
        return 0;
    }
    StartRequest(bWait);
    return 0;
}

void ConnectSession::StartRequest(bool bWait) {
    const int waitMs = BoshConstants::DATA_LATENCY + m_settings.wait * 1000;
    // The body is handed to the worker now: it never reads the list.
    worker_->Post(m_xmppsettings.BoshUrl(), m_waitingRespData.front(), waitMs + 5000,
                  [this](const HttpPostWorker::Result& r) { OnAnswer(r); });
    m_state = PULL_STATE;
    if (bWait) {
        monitoring_thread_->Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
        monitoring_thread_->PostDelayed(waitMs, this, BoshConstants::MSG_WAIT_EXPIRE);
    }
}

void ConnectSession::SetResponseReceived() {
    m_waitingRespData.clear();
    sends_ = 0;
    m_state = PUSH_STATE;
    monitoring_thread_->Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
}

// On the worker thread.
void ConnectSession::OnAnswer(const HttpPostWorker::Result& r) {
    if (r.failure == HttpPostWorker::Failure::None && r.status >= 200 && r.status < 300) {
        OnReadEvent(r.body);
        return;
    }
    monitoring_thread_->Post(this, MSG_REQUEST_FAILED,
                             std::make_shared<Failed>(r.failure, r.status));
}

// On the worker thread: the text waits in the read buffer for the network thread.
void ConnectSession::OnReadEvent(const std::string& text) {
    if (!text.empty())
        m_readBuffer.WriteString(text);
    monitoring_thread_->Post(this, BoshConstants::MSG_HTTP_DATA_TO_READ);
}

void ConnectSession::HandleRequestError(HttpPostWorker::Failure kind, long code) {
    if (m_state == CONN_CLOSED)
        return;
    if (code >= 300) {
        // An HTTP error status ends the binding session.
        m_readBuffer.WriteString(std::string(Response::kHttpErrorPrefix) + std::to_string(code));
        monitoring_thread_->Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
        EventRead.Raise(this);
        return;
    }
    switch (kind) {
        case HttpPostWorker::Failure::Connect:
            monitoring_thread_->Clear(this);
            TryReConnect();
            break;
        case HttpPostWorker::Failure::Timeout:
        case HttpPostWorker::Failure::Other:
            TryReConnect();
            break;
        default:
            break;  // the wait timer sends again
    }
}

void ConnectSession::TryReConnect() {
    m_bReconnect = true;
    m_lastReconnectLapse = std::min(m_lastReconnectLapse * BoshConstants::RECONNECT_BACKOFF,
                                    BoshConstants::MAX_RECONNECT_LAPSE);
    lastDelayMs_ = m_lastReconnectLapse * 1000;
    ++reconnects_;
    monitoring_thread_->Clear(this, BoshConstants::MSG_RECONNECT);
    monitoring_thread_->PostDelayed(lastDelayMs_, this, BoshConstants::MSG_RECONNECT);
}

const std::string* ConnectSession::GetDataToSend() const {
    return m_waitingRespData.empty() ? nullptr : &m_waitingRespData.front();
}

int ConnectSession::TryConnect() {
    if (m_bReconnect) {
        monitoring_thread_->Clear(this, BoshConstants::MSG_RECONNECT);
        TryReConnect();
    }
    return 0;
}

void ConnectSession::OnConnectEvent() {
    m_bReconnect = false;
    m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
    monitoring_thread_->Clear(this, BoshConstants::MSG_RECONNECT);
    if (m_state != CONN_CLOSED) {
        worker_->Abort();
        Send("", true);
    }
}

void ConnectSession::Destructor() {
    worker_->Abort();
    m_waitingRespData.clear();
    monitoring_thread_->Clear(this);
}

bool ConnectSession::ReadData(std::string& out) {
    if (m_state == CONN_CLOSED)
        return false;
    const std::size_t n = m_readBuffer.available();
    if (n == 0)
        return false;
    out.resize(n);
    out.resize(m_readBuffer.TakeFront(reinterpret_cast<std::uint8_t*>(out.data()), n));
    return true;
}

int ConnectSession::GetRid() const {
    return m_rid;
}

bool ConnectSession::Close(bool letFinish) {
    monitoring_thread_->Clear(this);
    m_state = CONN_CLOSED;
    letFinish_ = letFinish;
    if (!letFinish)
        worker_->Abort();
    return true;
}

void ConnectSession::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case BoshConstants::MSG_HTTP_DATA_TO_READ:
            if (m_state == CONN_CLOSED)
                break;
            m_lastReconnectLapse = BoshConstants::DEFAULT_RECONNECT_LAPSE;
            m_bReconnect = false;
            monitoring_thread_->Clear(this, BoshConstants::MSG_WAIT_EXPIRE);
            EventRead.Raise(this);
            break;
        case MSG_REQUEST_FAILED:
            if (auto* f = pmsg.DataAs<Failed>())
                HandleRequestError(f->kind, f->code);
            break;
        case BoshConstants::MSG_WAIT_EXPIRE:
        case BoshConstants::MSG_RECONNECT:
            if (m_state != CONN_CLOSED) {
                worker_->Abort();
                Send("", true);
            }
            break;
        case BoshConstants::MSG_GIVE_UP:
            Closed.Raise(this, socket_errors::kConnectionReset);
            break;
        default:
            break;
    }
}

}  // namespace mavrel
