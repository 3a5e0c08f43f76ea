#include "session/Jabber.h"

#include "device/Log.h"
#include "device/MainThreadQueue.h"
#include "session/CloseDecision.h"
#include "session/DebugLog.h"
#include "session/JabberMessageType.h"
#include "session/MessagePushTask.h"
#include "session/PeriodicPingOutTask.h"
#include "session/PresenceOutTask.h"
#include "session/VCardManager.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppPump.h"
#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/net/XmppSocket.h"
#include "xmpp/threads/TalkThread.h"

namespace mavrel {

// The engine's subscriptions to the current client; dropped before the
// client goes so a retired connection reports nothing.
class Jabber::Subscriptions {
public:
    std::vector<EventSubscription> list;
};

Jabber::Jabber(XmppClientSettings settings) : iSettings_(std::move(settings)) {
    address_ = iSettings_.Server();
}

Jabber::~Jabber() {
    RetireThread();
}

XmppClient* Jabber::Client() const {
    return iPump_ ? iPump_->client() : nullptr;
}

bool Jabber::Post(std::int32_t id, std::shared_ptr<MessageData> data) {
    std::shared_ptr<TalkThread> thread;
    {
        std::lock_guard guard(lock_);
        thread = iMainThread_;
    }
    if (!thread)
        return false;
    thread->Post(this, id, std::move(data));
    return true;
}

bool Jabber::HasNetworkThread() const {
    std::lock_guard guard(lock_);
    return iMainThread_ != nullptr;
}

bool Jabber::SendToNetworkThread(MessageHandler* handler, std::int32_t id) {
    std::shared_ptr<TalkThread> thread;
    {
        std::lock_guard guard(lock_);
        thread = iMainThread_;
    }
    if (!thread)
        return false;
    if (thread->IsCurrent()) {
        Message msg(handler, id, nullptr);
        handler->OnMessage(msg);
        return true;
    }
    return thread->Send(handler, id);
}

void Jabber::RetireThread() {
    std::shared_ptr<TalkThread> old;
    {
        std::lock_guard guard(lock_);
        old = std::move(iMainThread_);
        iSocketServer_.reset();  // the thread keeps it until it has ended
    }
    if (!old)
        return;
    // The pump, client and socket must go on the thread they were made on,
    // and the thread must have ended before another one starts.
    old->Clear(this);
    if (!old->Send(this, MSG_CLEAR))
        Log::Error("jabber: the retired network thread did not take its clear");
    old->Stop();
    std::lock_guard guard(lock_);
    std::erase_if(threadLogins_, [&](const auto& entry) { return entry.first == old.get(); });
}

std::uint64_t Jabber::RaisingLogin() const {
    // The threads listed are alive: each is dropped from the list before its
    // last owner lets it go.
    std::lock_guard guard(lock_);
    for (const auto& [thread, login] : threadLogins_) {
        if (thread->IsCurrent())
            return login;
    }
    return login_.load();
}

void Jabber::DoLogin() {
    Log::Info("jabber do login  ");
    std::lock_guard life(lifeLock_);
    if (OnNetworkThread()) {
        // The current thread cannot join itself; the controller logs in
        // from its own thread.
        Log::Error("jabber: a login from the network thread is refused");
        return;
    }
    // Numbered before the old connection is retired: what it raises while
    // it is torn down is of the earlier login.
    const std::uint64_t login = login_.fetch_add(1) + 1;
    RetireThread();
    dologout_ = false;
    pingMeBackFail_ = false;
    jabberState_ = STATE_NONE;
    // The login's socket server is the reactor its network thread waits in.
    auto server = std::make_shared<PhysicalSocketServer>();
    auto thread = std::make_shared<TalkThread>(server, "");
    thread->Start();
    {
        std::lock_guard guard(lock_);
        iSocketServer_ = std::move(server);
        iMainThread_ = thread;
        threadLogins_.emplace_back(thread.get(), login);
    }
    thread->Post(this, MSG_POLL);
    thread->Post(this, MSG_LOGIN);
}

void Jabber::DoLogout(bool actualLogout, bool pingMeBackFail) {
    dologout_ = actualLogout;
    pingMeBackFail_ = pingMeBackFail;
    Post(MSG_LOGOUT);
}

void Jabber::ClearJabber(bool reconnect) {
    {
        std::lock_guard life(lifeLock_);
        if (OnNetworkThread()) {
            Log::Error("jabber: clearing from the network thread is refused");
            return;
        }
        RetireThread();
        jabberState_ = STATE_NONE;
    }
    if (reconnect)
        DoLogin();
}

bool Jabber::OnNetworkThread() const {
    std::lock_guard guard(lock_);
    return iMainThread_ && iMainThread_->IsCurrent();
}

void Jabber::SetServer(std::shared_ptr<TalkSocketAddress> server) {
    std::lock_guard guard(lock_);
    address_ = std::move(server);
}

void Jabber::SetSettings(XmppClientSettings settings) {
    std::lock_guard guard(lock_);
    iSettings_ = std::move(settings);
}

Jid Jabber::getGameServer() {
    std::lock_guard guard(lock_);
    return Jid(iSettings_.Host());
}

std::string Jabber::GetJabberStateString() const {
    std::lock_guard guard(lock_);
    return jabberStateString_;
}

Status Jabber::GetJabberStatus() const {
    std::lock_guard guard(lock_);
    return jabberStatus_;
}

XmppClientSettings Jabber::GetSettings() const {
    std::lock_guard guard(lock_);
    return iSettings_;
}

Jid Jabber::GetMyJid() const {
    std::lock_guard guard(lock_);
    return jabberStatus_.jid();
}

std::string Jabber::GetMyUserName() const {
    std::lock_guard guard(lock_);
    return iSettings_.User();
}

void Jabber::SetStateString(std::string text) {
    std::lock_guard guard(lock_);
    jabberStateString_ = std::move(text);
}

std::string Jabber::strerror(XmppError err, const XmlElement* streamError) {
    switch (err) {
        case ERROR_NONE:
            return "";
        case ERROR_XML:
            return "Malformed XML or encoding error";
        case ERROR_STREAM:
            if (streamError != nullptr) {
                if (const XmlElement* text =
                        streamError->FirstNamed(XmppConstants::QN_XSTREAM_TEXT))
                    return std::string(text->BodyText());
            }
            return "XMPP stream error";
        case ERROR_VERSION:
            return "XMPP version error";
        case ERROR_UNAUTHORIZED:
            return "User is not authorized (Check your username and password)";
        case ERROR_TLS:
            return "TLS could not be negotiated";
        case ERROR_AUTH:
            return "Authentication could not be negotiated";
        case ERROR_BIND:
            return "Resource or session binding could not be negotiated";
        case ERROR_CONNECTION_CLOSED:
            return "Connection closed by output handler.";
        case ERROR_DOCUMENT_CLOSED:
            return "Closed by </stream:stream>";
        case ERROR_SOCKET:
            return "Socket error";
        case ERROR_REGISTERATION_CONFLICT:
            return "This username is already in use please try another username";
        default:
            return "Unknown error";
    }
}

void Jabber::OnLogin() {
    XmppClientSettings settings;
    {
        std::lock_guard guard(lock_);
        const std::shared_ptr<TalkSocketAddress> current = iSettings_.Server();
        const std::string host = current ? current->hostname() : std::string();
        std::shared_ptr<TalkSocketAddress> chosen;
        if (auto entry = TalkSocketAddress::next(host); entry && entry->ip) {
            chosen = TalkSocketAddress::CreateTalkSocketAddress(entry->ip,
                                                                current ? current->port() : 0);
        } else {
            chosen = address_;
        }
        iSettings_.set_Server(chosen);
        settings = iSettings_;
    }
    subs_.reset();
    iPump_ = std::make_unique<XmppPump>();
    XmppClient* client = iPump_->client();
    subs_ = std::make_unique<Subscriptions>();
    subs_->list.emplace_back(
        client->StateChange,
        [this](XmppClient*, const TypedEventArgs<XmppState>& e) { OnStateChange(e.data); });
    // The trace copies the traffic only while it has somewhere to write it.
    client->SetTraceGate(&DebugLog::Active);
    subs_->list.emplace_back(client->LogInput, [](XmppClient*, const LogEventArgs& e) {
        DebugLog::Input(std::string_view(e.bytes).substr(0, static_cast<std::size_t>(e.size)));
    });
    subs_->list.emplace_back(client->LogOutput, [](XmppClient*, const LogEventArgs& e) {
        DebugLog::Output(std::string_view(e.bytes).substr(0, static_cast<std::size_t>(e.size)));
    });
    iPump_->DoLogin(settings, std::make_unique<XmppSocket>(settings));
}

void Jabber::OnPoll() {
    if (iPump_)
        iPump_->PollTasks();
    // The vCard queue lives on the main thread; its time-out is noticed here
    // so a fetch that is never reported cannot hold the queue until the next
    // request.
    if (VCardManager::FetchOverdue())
        MainThreadQueue::Instance().Post([] { VCardManager::CheckTimeout(); });
    std::shared_ptr<TalkThread> thread;
    {
        std::lock_guard guard(lock_);
        thread = iMainThread_;
    }
    // A retired thread's poll ends with it.
    if (thread && thread->IsCurrent())
        thread->PostDelayed(kPollMs, this, MSG_POLL);
}

void Jabber::OnLogout() {
    if (iPump_)
        iPump_->DoDisconnect();
}

void Jabber::OnClear() {
    clearing_ = true;
    subs_.reset();
    iPump_.reset();
    if (TalkThread* current = TalkThread::Current())
        current->Clear(this);
    clearing_ = false;
}

void Jabber::ForceLogout() {
    if (clearing_ || jabberState_ == STATE_CLOSED)
        return;
    dologout_ = false;
    pingMeBackFail_ = true;
    Post(MSG_LOGOUT);
}

void Jabber::OnStateChange(XmppState state) {
    const XmppState previous = jabberState_.exchange(state);
    TalkThread* thread = TalkThread::Current();
    switch (state) {
        case STATE_START:
            SetStateString("Connecting...");
            if (thread)
                thread->PostDelayed(kConnectingLimitMs, this, MSG_CONNECTING_TIMER);
            SignalStateChange(EventArgs{});
            break;
        case STATE_OPENING:
            if (thread)
                thread->Clear(this, MSG_CONNECTING_TIMER);
            SetStateString("Logging In...");
            if (thread)
                thread->PostDelayed(kLoggingInLimitMs, this, MSG_LOGGINGIN_TIMER);
            SignalStateChange(EventArgs{});
            break;
        case STATE_OPEN: {
            if (thread) {
                thread->Clear(this, MSG_CONNECTING_TIMER);
                thread->Clear(this, MSG_LOGGINGIN_TIMER);
            }
            SetStateString("Logged In...");
            const Jid jid = Client() ? Client()->jid() : Jid();
            SignalStateChange(EventArgs{});
            SignalLoggedIn(jid);
            InitListeners();
            InitPresence();
            break;
        }
        case STATE_CLOSED:
            if (previous != STATE_CLOSED)
                DecideClose(previous);
            break;
        default:
            break;
    }
}

void Jabber::DecideClose(XmppState previous) {
    if (TalkThread* thread = TalkThread::Current()) {
        thread->Clear(this, MSG_CONNECTING_TIMER);
        thread->Clear(this, MSG_LOGGINGIN_TIMER);
    }
    int subcode = 0;
    XmppError error = ERROR_NONE;
    std::string text;
    if (XmppClient* client = Client()) {
        error = client->GetError(&subcode);
        text = strerror(error, client->GetStreamError());
    } else {
        text = strerror(error);
    }
    IPAddressPtr failedIp;
    {
        std::lock_guard guard(lock_);
        jabberStateString_ = "Logged Out...";
        jabberStatus_.set_Available(false);
        if (iSettings_.Server())
            failedIp = iSettings_.Server()->ip();
    }
    const CloseDecision decision =
        CloseDecision::Decide(dologout_.load(), error, text, previous, subcode);
    bool checkMaintainance = false;
    if (decision.final) {
        dologout_ = true;
    } else {
        SetStateString("Logged Out...(will retry)");
        if (failedIp)
            TalkSocketAddress::RemoveCachedHost("", failedIp);
        checkMaintainance = TalkSocketAddress::DnsCacheSize() == 0;
    }
    SignalStateChange(EventArgs{});
    SignalLoggedOut(LoggedOutEventArgs(error, decision.subcode, checkMaintainance));
}

void Jabber::InitListeners() {
    XmppClient* client = Client();
    if (client == nullptr)
        return;
    StartProtocolListener(ProtocolListener::FriendsInfo);
    auto messages = std::make_shared<MessagePushTask>(client);
    messages->Message.Add(
        [this](MessagePushTask*, const MessageEventArgs& e) { SignalMessageRecieved(e); });
    messages->Start();
    StartProtocolListener(ProtocolListener::FacebookPost);
}

void Jabber::InitPresence() {
    XmppClient* client = Client();
    if (client == nullptr)
        return;
    Status own;
    {
        std::lock_guard guard(lock_);
        jabberStatus_.set_jid(client->jid());
        jabberStatus_.set_Available(true);
        jabberStatus_.set_Priority(0);
        jabberStatus_.set_know_capabilities(true);
        jabberStatus_.set_phone_capability(true);
        jabberStatus_.set_fileshare_capability(false);
        jabberStatus_.set_video_capability(true);
        jabberStatus_.set_is_google_client(true);
        jabberStatus_.set_Version("1.0.0.01");
        jabberStatus_.set_show(Status::SHOW_ONLINE);
        own = jabberStatus_;
    }
    auto presence = std::make_shared<PresenceOutTask>(client);
    presence->Send(own);
    presence->Start();

    auto ping = std::make_shared<PeriodicPingOutTask>(client);
    ping->Error.Add([this](PeriodicPingOutTask*, const EventArgs&) { OnPingmeBackFailed(); });
    ping->Send();
    ping->Start();
}

void Jabber::SignalLoggedIn(const Jid& jid) {
    if (LoggedIn.HandlerCount() == 0)
        return;
    LoggedIn.Raise(this, GenericEventArgs1<Jid>(jid));
}

void Jabber::SignalStateChange(const EventArgs& e) {
    StateChange.Raise(this, e);
}

void Jabber::SignalLoggedOut(const LoggedOutEventArgs& e) {
    LoggedOut.Raise(this, e);
}

void Jabber::SignalMessageRecieved(const MessageEventArgs& e) {
    MessageRecieved.Raise(this, e);
}

void Jabber::SignalStatusUpdate(const TypedEventArgs<Status>& e) {
    StatusUpdate.Raise(this, e);
}

void Jabber::SignalNormalMessageRecieved(const NormalMessageEventArgs& e) {
    NormalMessageRecieved.Raise(this, e);
}

void Jabber::SignalRosterError(const EventArgs& e) {
    RosterError.Raise(this, e);
}

void Jabber::SignalRosterUpdate(const RosterUpdateEventArgs& e) {
    RosterUpdate.Raise(this, e);
}

void Jabber::SignalRosterAddError(const TypedEventArgs<RosterOutType>& e) {
    RosterAddError.Raise(this, e);
}

void Jabber::SignalEndBuddyList(const EventArgs& e) {
    EndBuddyList.Raise(this, e);
}

void Jabber::SignalGatewatError(const TypedEventArgs<std::string>& e) {
    GatewatError.Raise(this, e);
}

void Jabber::SignalFriendsList(const GenericEventArgs2<std::vector<FriendInfo>, bool>& e) {
    FriendsList.Raise(this, e);
}

void Jabber::SignalVCardUpdated(const FriendVCardEventArgs& e) {
    VCardUpdated.Raise(this, e);
}

void Jabber::SignalVCardError(const FriendVCardEventArgs& e) {
    VCardError.Raise(this, e);
}

void Jabber::SignalOnVCardSet(const GenericEventArgs1<VCardInfoStrt>& e) {
    VCardSet.Raise(this, e);
}

void Jabber::FireActiveTableRetrieveSuccessEvent(const GenericEventArgs1<Jid>& e) {
    OnActiveTableRetrieved.Raise(this, e);
}

void Jabber::FireActiveTableRetrieveErrorEvent(const GenericEventArgs1<std::string>& e) {
    OnActiveTableRetrieveError.Raise(this, e);
}

void Jabber::FireRejoinTableSuccessEvent(const GenericEventArgs2<Jid, bool>& e) {
    OnRejoinTableSuccess.Raise(this, e);
}

void Jabber::FireRejoinTableErrorEvent(const GenericEventArgs3<Jid, bool, std::string>& e) {
    OnRejoinTableError.Raise(this, e);
}

void Jabber::FireGetTournamentSuccessEvent(
    const GenericEventArgs1<std::shared_ptr<TournamentStruct>>& e) {
    OnGetTournamentSuccess.Raise(this, e);
}

void Jabber::FireGetTournamentErrorEvent(const GenericEventArgs1<std::string>& e) {
    OnGetTournamentError.Raise(this, e);
}

void Jabber::FirePromotionalGameSuccessEvent(
    const GenericEventArgs1<std::vector<PromotionalGame>>& e) {
    OnPromotionalGamesSuccess.Raise(this, e);
}

void Jabber::FirePromotionalGameErrorEvent(const GenericEventArgs1<std::string>& e) {
    OnPromotionalGamesError.Raise(this, e);
}

void Jabber::FireGetPdmsSuccessEvent(const GenericEventArgs1<std::vector<GetPdmDataStruct>>& e) {
    OnGetPdmsListSuccess.Raise(this, e);
}

void Jabber::FireGetPdmsErrorEvent(const GenericEventArgs1<std::string>& e) {
    OnGetPdmsListError.Raise(this, e);
}

}  // namespace mavrel
