#include "xmpp/transports/BoshSocket.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"
#include "xmpp/transports/SocketErrors.h"
#include "xmpp/xml/XmlPrinter.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace mavrel {

namespace {
void Attr(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    XmlPrinter::PrintQuotedValue(out, value);
    out += '"';
}

std::string WithoutCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
}  // namespace

BoshSocket::BoshSocket(const XmppClientSettings& settings)
    : settings_(settings), monitoring_thread_(ThreadManager::Instance().CurrentThread()) {
    const auto& server = settings_.Server();
    const std::string serverHost = server && !server->hostname().empty() ? server->hostname()
                                   : server                              ? server->IPAsString()
                                                                         : settings_.Host();
    if (!serverHost.empty())
        m_serverAddress = TalkSocketAddress::CreateTalkSocketAddress(serverHost, kBoshPort);
    for (CONNECTION_STATE s : {PUSH_STATE, NA}) {
        auto conn = std::make_unique<ConnectSession>(settings_, s);
        conn->EventRead.Add([this](ConnectSession* c) { OnReadEvent(c); });
        conn->Closed.Add([this](ConnectSession*, int err) { OnCloseEvent(err); });
        m_connections.push_back(std::move(conn));
    }
}

BoshSocket::~BoshSocket() {
    Destructor();
    monitoring_thread_->Clear(this);
}

void BoshSocket::Destructor() {
    Close();
    m_connections.clear();
}

bool BoshSocket::StartTls(const std::string&) {
    throw std::logic_error("not implemented");
}

bool BoshSocket::RidInWindow(int nextRid, int lowestOutstanding, int requests) {
    if (lowestOutstanding <= 0)
        return true;
    const int window = std::max(requests, 2);
    return nextRid - lowestOutstanding < window;
}

bool BoshSocket::NextRidInWindow() const {
    int lowest = 0;
    for (const auto& c : m_connections)
        if (c->GetState() == PULL_STATE && c->GetRid() > 0)
            lowest = lowest == 0 ? c->GetRid() : std::min(lowest, c->GetRid());
    return RidInWindow(m_rid + 1, lowest, m_settings.requests);
}

ConnectSession* BoshSocket::GetConnectSession(CONNECTION_STATE s) {
    for (auto& c : m_connections)
        if (c->GetState() == s)
            return c.get();
    return nullptr;
}

std::string BoshSocket::BodyStart(int rid) const {
    std::string out = "<body";
    Attr(out, BoshConstants::QN_RID, std::to_string(rid));
    Attr(out, BoshConstants::QN_SID, m_settings.sid);
    return out;
}

std::string BoshSocket::StreamHeader() const {
    std::string out = "<stream:stream xmlns='";
    out += XmppConstants::ns_client_;
    out += "' xmlns:stream='";
    out += XmppConstants::ns_stream_;
    out += "' id='";
    out += kStreamId;
    out += "' from='";
    XmlPrinter::PrintQuotedValue(out, settings_.Host());
    out += "' version='1.0' xml:lang='en'>";
    return out;
}

bool BoshSocket::Connect(const TalkSocketAddress&) {
    if (m_state != NONE_STATE || m_connections.empty())
        return false;
    error_ = 0;
    state_ = STATE_CONNECTING;
    SendSessionCreateRequest();
    return true;
}

void BoshSocket::SendSessionCreateRequest() {
    ++m_rid;
    m_state = SESSION_CREATE_INIT;
    std::string body = "<body";
    Attr(body, BoshConstants::QN_CONTENT, "text/xml; charset=utf-8");
    Attr(body, BoshConstants::QN_FROM, settings_.User() + "@" + settings_.Host());
    Attr(body, BoshConstants::QN_HOLD, std::to_string(m_settings.hold));
    Attr(body, BoshConstants::QN_RID, std::to_string(m_rid));
    Attr(body, BoshConstants::QN_TO, settings_.Host());
    Attr(body, BoshConstants::QN_XMPP_VER, "1.0");
    Attr(body, BoshConstants::QN_WAIT, std::to_string(m_settings.wait));
    Attr(body, BoshConstants::QN_ACK, std::to_string(m_settings.ack));
    Attr(body, BoshConstants::QN_LANG, "en");
    Attr(body, BoshConstants::QN_XMPP_NS, BoshConstants::NS_XBOSH);
    Attr(body, BoshConstants::QN_NS, BoshConstants::NS_BIND);
    body += "/>";
    m_connections.front()->Send(body, m_rid, true);
}

void BoshSocket::SendPollRequest(ConnectSession& conn, bool bRestart) {
    if (m_state != SESSION_CREATED)
        return;
    ++m_rid;
    std::string body = BodyStart(m_rid);
    if (bRestart) {
        Attr(body, BoshConstants::QN_XMPP_NS, BoshConstants::NS_XBOSH);
        Attr(body, BoshConstants::QN_LANG, "en");
        Attr(body, BoshConstants::QN_TO, settings_.Host());
        Attr(body, BoshConstants::QN_XMPP_RESTART, "true");
    }
    Attr(body, BoshConstants::QN_NS, BoshConstants::NS_BIND);
    body += "/>";
    conn.Send(body, m_rid, true);
}

void BoshSocket::SendData(ConnectSession& conn, const std::string& text) {
    ++m_rid;
    std::string body = BodyStart(m_rid);
    Attr(body, BoshConstants::QN_NS, BoshConstants::NS_BIND);
    body += '>';
    body += WithoutCrLf(text);  // already XML: not escaped again
    body += "</body>";
    conn.Send(body, m_rid, true);
}

void BoshSocket::SendSessionTerminateRequest(ConnectSession& conn) {
    if (m_state != SESSION_CREATED)
        return;
    ++m_rid;
    m_state = TERMINATE_INIT;
    std::string body = BodyStart(m_rid);
    Attr(body, BoshConstants::QN_TO, settings_.Host());
    Attr(body, BoshConstants::QN_XMPP_NS, BoshConstants::NS_XBOSH);
    Attr(body, BoshConstants::QN_TYPE, "terminate");
    Attr(body, BoshConstants::QN_NS, BoshConstants::NS_BIND);
    body += "/>";
    terminating_ = &conn;
    conn.Send(body, m_rid, false);
}

bool BoshSocket::Read(std::uint8_t* data, std::uint32_t len, int& len_read) {
    if (len == 0)
        return false;
    const std::size_t n = m_readBuffer.TakeFront(data, len);
    if (n == 0)
        return false;
    len_read = static_cast<int>(n);
    return true;
}

bool BoshSocket::Write(const std::uint8_t* data, std::uint32_t len) {
    for (auto& piece :
         StreamText::Split(std::string_view(reinterpret_cast<const char*>(data), len)))
        m_dataQueue.push_back({piece.kind, std::move(piece.text)});
    Pump();
    return true;
}

// Sends queued pieces in order while a connection is free for them.
void BoshSocket::Pump() {
    while (!m_dataQueue.empty()) {
        const Queued& item = m_dataQueue.front();
        if (item.kind == StreamText::Kind::Header && !headerSeen_) {
            // The session creation stands for the first stream header.
            headerSeen_ = true;
            m_dataQueue.pop_front();
            continue;
        }
        if (m_state != SESSION_CREATED)
            return;
        if (item.kind == StreamText::Kind::Close) {
            // The terminate may take the spare connection too.
            ConnectSession* conn = GetPushConnectSession();
            if (conn == nullptr)
                conn = GetConnectSession(NA);
            if (conn == nullptr)
                return;
            // The terminate stands for the stream's close: sent after it as
            // data, the close would reach a session the server has ended,
            // whose answer (404) turns a clean logout into a reset.
            m_dataQueue.clear();
            SendSessionTerminateRequest(*conn);
            return;
        }
        ConnectSession* conn = GetPushConnectSession();
        if (conn == nullptr || !NextRidInWindow())
            return;
        if (item.kind == StreamText::Kind::Header) {
            SendPollRequest(*conn, true);
            headerPending_ = true;
            if (ConnectSession* spare = GetConnectSession(NA))
                spare->SetState(PUSH_STATE);
        } else {
            SendData(*conn, item.text);
        }
        m_dataQueue.pop_front();
    }
}

void BoshSocket::AppendRead(const std::string& text) {
    m_readBuffer.WriteString(text);
}

void BoshSocket::OnReadEvent(ConnectSession* conn) {
    std::string text;
    conn->ReadData(text);
    HandleResponse(*conn, Response::GetResponseMesg(text, m_state));
}

void BoshSocket::OnCloseEvent(int err) {
    error_ = err;
    m_state = m_state == NONE_STATE ? NONE_STATE : TERMINATED;
    Close();
}

void BoshSocket::HandleResponse(ConnectSession& conn, const Response& resp) {
    const RESP_TYPE type = resp.GetResponseType();
    if (type != RECOVERABLE_ERR_RESP) {
        conn.SetResponseReceived();
        monitoring_thread_->Clear(this, BoshConstants::MSG_INACTIVITY_EXPIRE);
        if (m_state == SESSION_CREATED)
            monitoring_thread_->PostDelayed(
                BoshConstants::DATA_LATENCY + m_settings.inactivity * 1000, this,
                BoshConstants::MSG_INACTIVITY_EXPIRE);
    }
    switch (type) {
        case SESSION_CREATE_RESP:
            m_state = SESSION_CREATED;
            SetBoshSettings(resp);
            // With a second request allowed, writes need not wait out the
            // request the server holds.
            if (m_settings.requests >= 2)
                if (ConnectSession* spare = GetConnectSession(NA))
                    spare->SetState(PUSH_STATE);
            monitoring_thread_->PostDelayed(
                BoshConstants::DATA_LATENCY + m_settings.inactivity * 1000, this,
                BoshConstants::MSG_INACTIVITY_EXPIRE);
            // The session is the connection, with or without a first payload:
            // the engine starts writing once it is told.
            AppendRead(StreamHeader());
            AppendRead(resp.GetXmppData());
            state_ = STATE_OPEN;
            Connected.Raise(this, EventArgs{});
            EventRead.Raise(this, EventArgs{});
            break;
        case TERMINATE_RESP:
        case TERMINATE_ERR_RESP:
            m_state = TERMINATED;
            if (type == TERMINATE_ERR_RESP)
                error_ = socket_errors::kConnectionReset;
            Close();
            return;
        case NODATA_RESP:
        case DATA_RESP:
            if (type == DATA_RESP) {
                if (headerPending_ &&
                    StreamText::FirstElementName(resp.GetXmppData()) == "stream:features") {
                    headerPending_ = false;
                    AppendRead(StreamHeader());
                }
                AppendRead(resp.GetXmppData());
                EventRead.Raise(this, EventArgs{});
            }
            break;
        case RECOVERABLE_ERR_RESP:
            for (auto& c : m_connections)
                if (c->GetState() == PULL_STATE)
                    c->Send("", true);
            return;
        default:
            break;
    }
    if (m_state != SESSION_CREATED)
        return;
    Pump();
    // One request always waits at the server for what it has to say.
    if (m_state == SESSION_CREATED && GetPullConnectSession() == nullptr) {
        if (ConnectSession* push = GetPushConnectSession())
            SendPollRequest(*push, false);
    }
}

void BoshSocket::SetBoshSettings(const Response& resp) {
    const auto& attrs = resp.GetAttrs();
    auto number = [&](const char* name, int& field) {
        const auto it = attrs.find(name);
        if (it == attrs.end())
            return;
        int v = 0;
        const auto& s = it->second;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        field = r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
    };
    number(BoshConstants::HOLD_ATTR, m_settings.hold);
    number(BoshConstants::WAIT_ATTR, m_settings.wait);
    number(BoshConstants::INACTIVITY_ATTR, m_settings.inactivity);
    number(BoshConstants::MAXPAUSE_ATTR, m_settings.maxpause);
    number(BoshConstants::REQUESTS_ATTR, m_settings.requests);
    number(BoshConstants::POLLING_ATTR, m_settings.polling);
    if (const auto it = attrs.find(BoshConstants::SECURE_ATTR); it != attrs.end())
        m_settings.secure = it->second == "true";
    if (const auto it = attrs.find(BoshConstants::SID_ATTR); it != attrs.end())
        m_settings.sid = it->second;
    if (const auto it = attrs.find(BoshConstants::AUTHID_ATTR); it != attrs.end())
        m_settings.authid = it->second;
    for (auto& c : m_connections)
        c->SetBoshSettings(m_settings);
}

bool BoshSocket::TerminateSession() {
    if (m_state > SESSION_CREATED)
        return false;
    // The terminate may take the spare connection when no push one is free.
    ConnectSession* conn = GetPushConnectSession();
    if (conn == nullptr)
        conn = GetConnectSession(NA);
    if (conn != nullptr)
        SendSessionTerminateRequest(*conn);
    return true;
}

bool BoshSocket::Close() {
    monitoring_thread_->Clear(this);
    state_ = STATE_CLOSED;
    if (m_state == NONE_STATE)
        return true;
    TerminateSession();
    // A terminate on its way is let through to the server.
    for (auto& c : m_connections)
        c->Close(c.get() == terminating_ && m_state == TERMINATE_INIT);
    m_state = NONE_STATE;
    m_dataQueue.clear();
    Closed.Raise(this, EventArgs{});
    return true;
}

void BoshSocket::OnMessage(Message& pmsg) {
    if (pmsg.messageID == BoshConstants::MSG_INACTIVITY_EXPIRE) {
        error_ = socket_errors::kConnectionReset;
        Close();
    }
}

}  // namespace mavrel
