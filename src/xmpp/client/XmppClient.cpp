#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppTask.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/engine/PlainSasHandler.h"
#include "xmpp/engine/XmppAuth.h"
#include "xmpp/engine/XmppEngineImpl.h"
#include "xmpp/net/XmppAsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/threads/TalkThread.h"

#include <algorithm>
#include <vector>

namespace mavrel {

namespace {

// The trace copy of the login block shows no credential or Game Center proof.
std::string MaskCredentials(std::string text) {
    for (const char* tag : {"auth2", "signature", "salt"}) {
        const std::string open = std::string("<") + tag;
        const std::string close = std::string("</") + tag + ">";
        std::size_t from = 0;
        for (;;) {
            std::size_t start = text.find(open, from);
            if (start == std::string::npos)
                break;
            const char after = start + open.size() < text.size() ? text[start + open.size()] : 0;
            if (after != ' ' && after != '>') {
                from = start + open.size();
                continue;
            }
            const std::size_t gt = text.find('>', start);
            const std::size_t end = text.find(close, start);
            if (gt == std::string::npos || end == std::string::npos || end < gt)
                break;
            text.replace(gt + 1, end - gt - 1, "***");
            from = gt + 1;
        }
    }
    return text;
}

// The engine owns its login mechanisms; a pre-authentication object stays
// its caller's, so the engine is handed a forwarder to it.
class BorrowedSaslHandler final : public SaslHandler {
public:
    explicit BorrowedSaslHandler(SaslHandler& handler) : handler_(handler) {}
    std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                        bool encrypted) override {
        return handler_.ChooseBestSaslMecjanism(mechanisms, encrypted);
    }
    std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) override {
        return handler_.CreateSaslMechanism(mechanism);
    }
    void ForgetSecrets() override { handler_.ForgetSecrets(); }

private:
    SaslHandler& handler_;
};

}  // namespace

class XmppClient::Private : public XmppSessionHandler,
                            public XmppOutputHandler,
                            public MessageHandler {
public:
    explicit Private(XmppClient* client) : client_(client), thread_(TalkThread::Current()) {}
    ~Private() override {
        ForgetSecrets();
        // First, so no wake-up is posted for a handler that is going.
        LeaveGate();
        if (thread_ != nullptr)
            thread_->Clear(this);
    }

    // Reading also waits while the gate of whoever takes the events is
    // closed; its opening posts a turn to this thread.
    void JoinGate(std::shared_ptr<ReadGate> gate) {
        LeaveGate();
        gate_ = std::move(gate);
        if (!gate_ || thread_ == nullptr)
            return;
        TalkThread* thread = thread_;
        gateToken_ = gate_->AddWaker([thread, this] { thread->Post(this, kGateOpened); });
    }
    void LeaveGate() {
        if (gate_)
            gate_->RemoveWaker(gateToken_);
        gate_.reset();
    }

    void ForgetSecrets() {
        SecureWipe(pass_);
        SecureWipe(gcAuthDet_.signature_);
        SecureWipe(gcAuthDet_.salt_);
        gcAuthDet_ = gameCenterAuth();
    }

    void OnSocketConnected() { engine_->Connect(); }

    // New bytes arrived. A pending turn reads them in its place in line.
    void OnSocketRead() {
        if (!turnPosted_)
            ReadTurn();
    }

    // One bounded read into the engine. When the chunk came back full more
    // may be stored: the next turn goes behind what is queued now, the
    // tasks this read woke among it.
    void ReadTurn() {
        if (!socket_ || !engine_)
            return;
        if (client_->pendingStanzas_ >= kPendingStanzaCap || (gate_ && gate_->IsClosed())) {
            paused_ = true;
            return;
        }
        int read = 0;
        if (!socket_->Read(readBuffer_.get(), kReadChunk, read) || read <= 0)
            return;
        const auto* chars = reinterpret_cast<const char*>(readBuffer_.get());
        if (client_->TraceWanted(client_->LogInput))
            client_->LogInput.Raise(client_, LogEventArgs(std::string(chars, read), read));
        engine_->HandleInput(chars, static_cast<std::size_t>(read));
        if (static_cast<std::size_t>(read) == kReadChunk)
            PostTurn();
    }

    void PostTurn() {
        if (turnPosted_ || thread_ == nullptr)
            return;
        turnPosted_ = true;
        thread_->Post(this, kReadTurn);
    }

    // The queues drained enough: reading goes on.
    void Drained() {
        if (paused_ && client_->pendingStanzas_ <= kPendingStanzaCap / 2) {
            paused_ = false;
            PostTurn();
        }
    }

    void OnMessage(Message& msg) override {
        if (msg.messageID == kReadTurn) {
            turnPosted_ = false;
            ReadTurn();
        } else if (msg.messageID == kGateOpened && paused_) {
            // The turn asks both holds again.
            paused_ = false;
            PostTurn();
        }
    }

    void OnSocketClosed() {
        if (engine_)
            engine_->ConnectionClosed(socket_ ? socket_->GetError() : closingError_);
    }

    void WriteOutput(const char* bytes, std::size_t length) override {
        const bool loginBlock = !loginBlockSeen_;
        loginBlockSeen_ = true;
        if (client_->TraceWanted(client_->LogOutput)) {
            std::string copy(bytes, length);
            if (loginBlock) {
                std::string masked = MaskCredentials(copy);
                SecureWipe(copy);
                copy = std::move(masked);
            }
            client_->LogOutput.Raise(client_,
                                     LogEventArgs(std::move(copy), static_cast<int>(length)));
        }
        if (socket_) {
            socket_->Write(reinterpret_cast<const std::uint8_t*>(bytes),
                           static_cast<std::uint32_t>(length));
        }
    }

    void StartTls(const std::string& domain) override {
        if (socket_)
            socket_->StartTls(domain);
    }

    void CloseConnection() override {
        if (socket_)
            socket_->Close();
    }

    void OnStateChange(XmppState state) override {
        if (state == STATE_CLOSED) {
            EnsureClosed();
        } else {
            if (state == STATE_OPEN && engine_->FullJid().IsValid()) {
                client_->trust_.SetOwnAddress(engine_->FullJid());
            }
            client_->StateChange.Raise(client_, TypedEventArgs<XmppState>(state));
        }
        client_->Wake();
    }

    void EnsureClosed() {
        if (signal_closed_)
            return;
        signal_closed_ = true;
        client_->delivering_signal_ = true;
        client_->StateChange.Raise(client_, TypedEventArgs<XmppState>(STATE_CLOSED));
        client_->delivering_signal_ = false;
    }

    // Releases the socket: an open one closes and reports it at once.
    void ReleaseSocket() {
        if (!socket_)
            return;
        std::unique_ptr<XmppAsyncSocket> socket = std::move(socket_);
        closingError_ = socket->GetError();
        socket->Close();
        socketSubs_.clear();
    }

    static constexpr std::int32_t kReadTurn = 1;
    static constexpr std::int32_t kGateOpened = 2;

    XmppClient* client_;
    TalkThread* thread_;
    std::unique_ptr<std::uint8_t[]> readBuffer_{new std::uint8_t[kReadChunk]};
    bool turnPosted_ = false;
    bool paused_ = false;
    std::shared_ptr<ReadGate> gate_;
    std::uint64_t gateToken_ = 0;
    std::unique_ptr<XmppEngineImpl> engine_;
    PreXmppAuth* pre_auth_ = nullptr;
    std::unique_ptr<XmppAsyncSocket> socket_;
    int closingError_ = 0;
    std::string pass_;
    gameCenterAuth gcAuthDet_;
    std::string auth_cookie_;
    std::shared_ptr<TalkSocketAddress> server_;
    std::string proxy_host_;
    int proxy_port_ = 0;
    XmppError pre_engine_error_ = ERROR_NONE;
    int pre_engine_subcode_ = 0;
    CaptchaChallenge captcha_challenge_;
    bool signal_closed_ = false;
    bool allow_plain_ = false;
    std::string platform;
    std::string version;
    std::string authType;
    std::string game;
    bool loginBlockSeen_ = false;
    std::vector<EventSubscription> socketSubs_;
    std::vector<EventSubscription> engineSubs_;
    EventSubscription authDone_;
};

XmppClient::XmppClient(Task* parent) : Task(parent), d_(std::make_unique<Private>(this)) {
    failOnDisconnect_ =
        EventSubscription(Disconnected, [this](XmppClient*, const EventArgs&) { FailWatchers(); });
}

XmppClient::~XmppClient() {
    // A task its runner releases after this client (a request still under
    // way when the pump goes) must not reach back into it.
    {
        std::lock_guard lock(watchersLock_);
        for (XmppTask* task : watchers_)
            task->client_ = nullptr;
        watchers_.clear();
    }
    d_->ReleaseSocket();
    d_->engineSubs_.clear();
    d_->authDone_.Reset();
}

XmppReturnStatus XmppClient::Connect(const XmppClientSettings& settings, const std::string& lang,
                                     std::unique_ptr<XmppAsyncSocket> socket, PreXmppAuth* preAuth,
                                     bool doRegister) {
    if (!socket)
        return XMPP_RETURN_BADARGUMENT;
    if (d_->socket_)
        return XMPP_RETURN_BADSTATE;

    StateChange.Raise(this, TypedEventArgs<XmppState>(XmppState::STATE_START));
    d_->socket_ = std::move(socket);
    XmppAsyncSocket* s = d_->socket_.get();
    d_->socketSubs_.emplace_back(
        s->Connected, [this](XmppAsyncSocket*, const EventArgs&) { d_->OnSocketConnected(); });
    d_->socketSubs_.emplace_back(
        s->EventRead, [this](XmppAsyncSocket*, const EventArgs&) { d_->OnSocketRead(); });
    d_->socketSubs_.emplace_back(
        s->Closed, [this](XmppAsyncSocket*, const EventArgs&) { d_->OnSocketClosed(); });

    d_->engine_ = XmppEngineImpl::Create(doRegister);
    XmppEngineImpl* engine = d_->engine_.get();
    engine->SetSessionHandler(d_.get());
    engine->SetOutputHandler(d_.get());
    if (!settings.Resource().empty())
        engine->SetRequestedResource(settings.Resource());
    engine->SetUseTls(settings.UseTLS());
    d_->engineSubs_.emplace_back(
        engine->RegistrationSuccessful,
        [this](XmppEngineImpl*, const EventArgs& e) { RegistrationSuccessful.Raise(this, e); });
    d_->engineSubs_.emplace_back(engine->RegistrationUnsuccessful,
                                 [this](XmppEngineImpl*, const TypedEventArgs<std::string>& e) {
                                     RegistrationUnsuccessful.Raise(this, e);
                                 });
    d_->engineSubs_.emplace_back(
        engine->CaptchaRegisterListResult,
        [this](XmppEngineImpl*, const EventArgs& e) { CaptchaRegisterListResult.Raise(this, e); });
    engine->SetTlsServer(settings.Host(), settings.Server() ? settings.Server()->ToString() : "");
    engine->SetLanguage(lang);
    engine->SetUser(Jid(settings.User(), settings.Host(), ""));

    d_->pass_ = settings.Pass();
    d_->gcAuthDet_ = settings.gcAuthDetail();
    d_->auth_cookie_ = settings.AuthCookie();
    d_->server_ = settings.Server();
    d_->proxy_host_ = settings.ProxyHost();
    d_->proxy_port_ = settings.ProxyPort();
    d_->allow_plain_ = settings.AllowPlain();
    d_->pre_auth_ = preAuth;
    d_->platform = settings.Platform();
    d_->authType = settings.AuthType();
    d_->version = settings.Version();
    d_->game = settings.Game();
    d_->JoinGate(settings.Gate());

    trust_.SetGameDomain(settings.GameDomain());
    trust_.SetChatHost(settings.Host());
    trust_.SetOwnAddress(Jid(settings.User(), settings.Host(), ""));
    return XMPP_RETURN_OK;
}

int XmppClient::ProcessStart() {
    if (d_->pre_auth_ != nullptr) {
        d_->authDone_ = EventSubscription(d_->pre_auth_->AuthDone,
                                          [this](PreXmppAuth*, const EventArgs&) { Wake(); });
        d_->pre_auth_->StartPreXmppAuth(d_->engine_->GetUser(),
                                        d_->server_ ? d_->server_->ToString() : "", d_->pass_,
                                        d_->gcAuthDet_, d_->auth_cookie_);
        SecureWipe(d_->pass_);
        return STATE_PRE_XMPP_LOGIN;
    }
    if (!d_->engine_)
        return STATE_ERROR;
    d_->engine_->SetSaslHandler(std::make_unique<PlainSasHandler>(
        d_->engine_->GetUser(), d_->pass_, d_->gcAuthDet_, d_->allow_plain_,
        d_->engine_->GetRequestedResource(), d_->platform, d_->version, d_->authType));
    d_->ForgetSecrets();
    return STATE_START_XMPP_LOGIN;
}

int XmppClient::Process(int state) {
    if (state == STATE_START_XMPP_LOGIN)
        return ConnectStep();
    if (state == STATE_PRE_XMPP_LOGIN)
        return PreAuthStep();
    return Task::Process(state);
}

int XmppClient::ConnectStep() {
    bool ok = false;
    if (d_->server_ && d_->socket_) {
        if (!d_->server_->hostname().empty()) {
            d_->server_->Resolve();  // on the network thread; failure shows at connect
        }
        // The address object is shared: the start-up lookup may be resolving
        // it right now. The socket reads a copy taken under its lock.
        const TalkSocketAddress target(*d_->server_);
        ok = d_->socket_->Connect(target);
    }
    if (!ok) {
        d_->EnsureClosed();
        return STATE_ERROR;
    }
    return STATE_RESPONSE;
}

int XmppClient::PreAuthStep() {
    PreXmppAuth* auth = d_->pre_auth_;
    if (auth != nullptr && !auth->IsAuthDone())
        return STATE_BLOCKED;
    if (auth != nullptr && auth->IsAuthorized()) {
        d_->auth_cookie_ = auth->GetAuthCookie();
        if (SaslHandler* mechanisms = auth->AsSaslHandler(); mechanisms && d_->engine_)
            d_->engine_->SetSaslHandler(std::make_unique<BorrowedSaslHandler>(*mechanisms));
        return STATE_START_XMPP_LOGIN;
    }
    if (auth == nullptr || auth->HadError()) {
        d_->pre_engine_error_ = ERROR_AUTH;
        d_->pre_engine_subcode_ = auth != nullptr ? auth->GetError() : 0;
    } else {
        // Done without an error and still not authorized.
        d_->pre_engine_error_ = ERROR_UNAUTHORIZED;
        d_->pre_engine_subcode_ = 0;
    }
    if (auth != nullptr)
        d_->captcha_challenge_ = auth->GetCaptchaChallenge();
    d_->pre_auth_ = nullptr;
    d_->authDone_.Reset();
    d_->EnsureClosed();
    return STATE_ERROR;
}

int XmppClient::ProcessResponse() {
    if (delivering_signal_)
        return STATE_BLOCKED;
    if (d_->engine_ && d_->engine_->GetState() != STATE_CLOSED)
        return STATE_BLOCKED;
    return STATE_DONE;
}

Task* XmppClient::GetParent(int code) {
    if (code == XMPP_CLIENT_TASK_CODE)
        return this;
    return Task::GetParent(code);
}

XmppReturnStatus XmppClient::Disconnect() {
    if (!d_->socket_)
        return XMPP_RETURN_BADSTATE;
    d_->ReleaseSocket();
    if (d_->engine_)
        d_->engine_->Disconnect();
    return XMPP_RETURN_OK;
}

XmppState XmppClient::GetState() const {
    return d_->engine_ ? d_->engine_->GetState() : STATE_NONE;
}

XmppError XmppClient::GetError(int* subcode) const {
    if (subcode != nullptr)
        *subcode = 0;
    if (!d_->engine_)
        return ERROR_NONE;
    if (d_->pre_engine_error_ != ERROR_NONE) {
        if (subcode != nullptr)
            *subcode = d_->pre_engine_subcode_;
        return d_->pre_engine_error_;
    }
    return d_->engine_->GetError(subcode);
}

const XmlElement* XmppClient::GetStreamError() const {
    return d_->engine_ ? d_->engine_->GetStreamError() : nullptr;
}

CaptchaChallenge XmppClient::GetCapchaChallenge() const {
    return d_->engine_ ? d_->captcha_challenge_ : CaptchaChallenge();
}

std::string XmppClient::GetAuthCookie() const {
    return d_->engine_ ? d_->auth_cookie_ : std::string();
}

Jid XmppClient::jid() const {
    return d_->engine_ ? d_->engine_->FullJid() : Jid();
}

std::string XmppClient::NextId() {
    return d_->engine_ ? d_->engine_->NextId() : std::string();
}

XmppReturnStatus XmppClient::SendStanza(const XmlElement& stanza) {
    return d_->engine_ ? d_->engine_->SendStanza(stanza) : XMPP_RETURN_BADSTATE;
}

XmppReturnStatus XmppClient::SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                             const std::string& text) {
    return d_->engine_ ? d_->engine_->SendStanzaError(request, code, text) : XMPP_RETURN_BADSTATE;
}

XmppReturnStatus XmppClient::SendRaw(const std::string& text) {
    return d_->engine_ ? d_->engine_->SendRaw(text) : XMPP_RETURN_BADSTATE;
}

XmppEngineImpl* XmppClient::Engine() const {
    return d_->engine_.get();
}

XmppReturnStatus XmppClient::AddXmppTask(XmppStanzaHandler* task, HandlerLevel level) {
    return d_->engine_ ? d_->engine_->AddStanzaHandler(task, level) : XMPP_RETURN_BADSTATE;
}

XmppReturnStatus XmppClient::RemoveXmppTask(XmppStanzaHandler* task) {
    return d_->engine_ ? d_->engine_->RemoveStanzaHandler(task) : XMPP_RETURN_BADARGUMENT;
}

void XmppClient::poll() {
    if (d_->engine_)
        d_->engine_->poll();
}

const std::string& XmppClient::Platform() const {
    return d_->platform;
}
const std::string& XmppClient::Version() const {
    return d_->version;
}
const std::string& XmppClient::AuthType() const {
    return d_->authType;
}
const std::string& XmppClient::Game() const {
    return d_->game;
}

void XmppClient::StanzaQueued() {
    pendingPeak_ = std::max(pendingPeak_, ++pendingStanzas_);
}

void XmppClient::StanzasTaken(std::size_t count) {
    pendingStanzas_ -= std::min(count, pendingStanzas_);
    d_->Drained();
}

bool XmppClient::ReadingPaused() const {
    return d_->paused_;
}

bool XmppClient::TraceWanted(const Event<XmppClient*, const LogEventArgs&>& log) const {
    return log.HandlerCount() > 0 && (traceGate_ == nullptr || traceGate_());
}

void XmppClient::FogetPassword(std::string& text) {
    text.assign(text.size(), 'x');
}

void XmppClient::WatchDisconnect(XmppTask* task) {
    std::lock_guard lock(watchersLock_);
    watchers_.push_back(task);
}

void XmppClient::UnwatchDisconnect(XmppTask* task) {
    std::lock_guard lock(watchersLock_);
    // Tasks mostly end in the order they started.
    auto it = std::find(watchers_.begin(), watchers_.end(), task);
    if (it != watchers_.end()) {
        watchers_.erase(it);
    }
}

void XmppClient::FailWatchers() {
    // Held throughout, so a task unwatching on another thread waits for the
    // calls to end; re-entrant for a task that unwatches from inside Error.
    std::lock_guard lock(watchersLock_);
    const std::vector<XmppTask*> present = watchers_;
    for (XmppTask* task : present) {
        // An earlier task's error may have stopped this one.
        if (std::find(watchers_.begin(), watchers_.end(), task) != watchers_.end()) {
            task->Error();
        }
    }
}

void XmppClient::Destructor() {
    valid_ = false;
    d_->ReleaseSocket();
    Task::Destructor();
}

}  // namespace mavrel
