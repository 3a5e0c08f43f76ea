/*
 * Sets up and tears down the controller and pumps its callback queue. Initialize registers the
 * object and its match hub with the shared seams; Start then fills the connection settings before
 * making the client, which is constructed from them. BeginInvoke wraps a code and its values into
 * an item stamped with a login number, and Step or a resume pops items and passes them to
 * Dispatch, which drops stale ones and runs the handler from the table. The state queries all rest
 * on GetJabberState, which reads as STATE_NONE while there is no client.
 */
#include "app/MainApp.h"

#include "app/MatchControllerAdapter.h"
#include "match/session/AppDelegate.h"
#include "match/tutorial/Tutorial.h"

#include "app/CallbackTable.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"
#include "device/Config.h"
#include "device/Log.h"
#include "session/VCardManager.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace mavrel {

using C = CallbackMessages;

namespace {

// The install notice goes out once per process, before the controller is
// first used.
void TrackInstallOnce() {
    // The initialiser runs at the first call only. If no notifier is registered by then, later
    // calls do not try again.
    static const bool tracked = [] {
        if (auto* notifier = Seam<InstallNotifier>::Instance())
            notifier->TrackInstall();
        return true;
    }();
    (void)tracked;
}

}  // namespace

MainApp::MainApp(KeyValueStore& chatIds) : chatIds_(chatIds) {
    TrackInstallOnce();
}

MainApp::~MainApp() {
    // Its routines run on this component and it unsubscribes from this.
    tutorial_.reset();
    // The timer's callback captures this object, so it must not fire once members start to go.
    m_loginRetryTimer.Stop();
    // The protocol client's network thread calls the enqueuers, which use
    // this object: it stops before anything else goes.
    m_jabber.reset();
    // Each registration is withdrawn only if it is still this object's, so a replacement
    // registered later, or a test's own hub, survives. This check reads m_mainApp, which is why
    // that pointer is cleared further down.
    if (m_mainApp == this)
        ThreadExceptionHandler::Register(nullptr);
    VCardManager::OnGetVCard.Remove(vcardToken_);
    // Compared while m_appDelegate still owns the hub; the member is freed only after this body,
    // so the seam is not left pointing at a destroyed object.
    if (m_appDelegate && Seam<MatchHub>::Instance() == m_appDelegate.get())
        Seam<MatchHub>::Register(nullptr);
    if (matchController_ && Seam<MatchController>::Instance() == matchController_.get())
        Seam<MatchController>::Register(nullptr);
    if (m_mainApp == this)
        m_mainApp = nullptr;
    if (CurrentSession::Instance() == this)
        CurrentSession::Register(nullptr);
}

void MainApp::Initialize() {
    m_mainApp = this;
    CurrentSession::Register(this);
    ThreadExceptionHandler::Register(this);
    isApplicationRunningInBackground_ = false;
    m_isLoggingIn = false;
    firstlaunchDone = false;
    FbLogin = FB_LOGGED_OUT;
    gotinvitationList_ = false;
    gameFeatureAllowed_ = GameFeatureData();
    if (!m_databaseManager)
        m_databaseManager = std::make_unique<DataBaseManager>(chatIds_);
    // The hub and its adapter are made as a pair and kept if this runs again, so pointers to them
    // stay valid.
    if (!m_appDelegate) {
        m_appDelegate = std::make_unique<AppDelegate>();
        matchController_ = std::make_unique<MatchControllerAdapter>(*this);
    }
    if (Seam<MatchHub>::Instance() == nullptr)
        Seam<MatchHub>::Register(m_appDelegate.get());
    if (Seam<MatchController>::Instance() == nullptr)
        Seam<MatchController>::Register(matchController_.get());
    // The timer only queues the attempt, and Dispatch runs it later. The item carries the login
    // current when the timer fired, so it is dropped if a newer login has begun by then.
    m_loginRetryTimer.Elapsed.Add([this](TimerEx*) { Enqueue(C::MSG_TRY_LOGIN); });
    const std::filesystem::path avatars = AppData::AVATAR_DIRECTORY();
    if (!avatars.empty()) {
        // With an error code the call does not throw: a missing folder is logged and start-up goes
        // on. A folder that already exists is not an error.
        std::error_code ec;
        std::filesystem::create_directories(avatars, ec);
        if (ec)
            Log::Errorf("cannot create the avatar folder: {}", ec.message());
    }
    // Removing the old subscription first means a repeated Initialize still handles each vCard
    // once.
    VCardManager::OnGetVCard.Remove(vcardToken_);
    vcardToken_ = VCardManager::OnGetVCard.Add(
        [this](void*, const GenericEventArgs1<VCardGetData>& e) { OnGetVCard(e.data_); });
    retryLoginCount = 0;
}

void MainApp::Start() {
    InitNetworkConfiguration();
    InitJabber();
    isTournamentEnabled = false;
    tournamentDisableReason.clear();
}

// Filled once. A second Start must not replace m_config, which by then may hold the account fields
// of a login.
void MainApp::InitNetworkConfiguration() {
    if (configMade_)
        return;
    const auto& config = mavrel::Config::Current();
    m_config = XmppClientSettings();
    m_config.set_Server(
        TalkSocketAddress::CreateTalkSocketAddress(config.chatHost, config.chatPort));
    m_config.set_Host(config.chatHost);
    m_config.set_UseTLS(false);
    m_config.set_Resource("Mavrel");
    m_config.set_Platform(std::string(AppData::PLATFORM));
    m_config.set_Version(AppData::VERSION());
    m_config.set_Game("Mavrel");
    m_config.set_GameDomain(config.gameDomain);
    // A backlog of callbacks holds the network thread's reading.
    m_config.set_Gate(m_jabberMessagesQueue.Gate());
    configMade_ = true;
}

void MainApp::InitJabber() {
    if (m_jabber)
        return;
    // The client takes the settings as they are now, gate included, so InitNetworkConfiguration
    // has to run first.
    m_jabber = std::make_unique<ZolviGameJabber>(m_config);
    SubscribeEnqueuers();
}

void MainApp::OnApplicationPause(bool pauseStatus) {
    isApplicationRunningInBackground_ = pauseStatus;
    if (pauseStatus)
        return;
    // What came in while in the background goes out now, in order; items
    // queued meanwhile wait for the following frames.
    for (std::size_t n = m_jabberMessagesQueue.Size(); n > 0; --n) {
        auto item = m_jabberMessagesQueue.Pop();
        if (!item)
            break;
        Dispatch(*item);
        if (item->changesFriends)
            chatSenders_.FriendChangeHandled(m_friendStore);
    }
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->StartSession(mavrel::Config::Current().analyticsKeyIos,
                                mavrel::Config::Current().analyticsKeyAndroid);
}

void MainApp::BeginInvoke(std::vector<std::any> data) {
    BeginInvoke(std::move(data), CurrentLogin());
}

// May run on the network thread, so it touches no screen state and leaves the handler to Dispatch.
void MainApp::BeginInvoke(std::vector<std::any> data, std::uint64_t login) {
    // The pointer form of any_cast gives null for a first value of another type, so a malformed
    // item does not throw on the calling thread; Dispatch reports it instead.
    const auto* code = data.empty() ? nullptr : std::any_cast<CallbackMessages>(&data.front());
    const bool changesFriends =
        code != nullptr && (*code == C::MSG_FRIEND_LIST || *code == C::MSG_LEADER_BOARD_SUCCESS);
    // Noted before the push. Otherwise the main thread could pop and finish the item before the
    // filter knew a change was pending.
    if (changesFriends)
        chatSenders_.FriendChangeQueued();
    // The whole list becomes one parameter of the event: parameters[0] holds the vector, and the
    // vector's first element is the code. Dispatch unwraps it in the same two steps.
    m_jabberMessagesQueue.Push(
        QueuedCallback{JabberEvent({std::any(std::move(data))}), login, changesFriends});
}

std::uint64_t MainApp::CurrentLogin() const {
    return m_jabber ? m_jabber->CurrentLogin() : 0;
}

void MainApp::HandleExceptionOnThread(const std::exception_ptr& e) {
    Enqueue(C::MSG_EXCEPTION, e);
}

// Folds the three texts into one runtime_error reading "thread: type: message", so both overloads
// queue the same kind of item.
void MainApp::HandleExceptionOnThread(const std::string& threadName, const std::string& type,
                                      const std::string& message) {
    HandleExceptionOnThread(
        std::make_exception_ptr(std::runtime_error(threadName + ": " + type + ": " + message)));
}

void MainApp::HandleDisposeOnThread(const std::string&) {
    // An empty exception_ptr still has the type that the Drop branch of Dispatch casts to, so the
    // item passes that check.
    HandleExceptionOnThread(std::exception_ptr{});
}

void MainApp::Step() {
#ifndef NDEBUG
    if (auto* keys = Seam<DebugKeys>::Instance()) {
        if (keys->KeyDown('Q') && m_jabber)
            m_jabber->DoLogout(true, false);
        if (keys->KeyDown('W')) {
            LoginAskedByPlayer();
            doLoginAsGuest();
        }
    }
#endif
    // Runs before the queue is read, so a login held by this frame's logged-out item goes out in
    // the next frame at the earliest.
    RunHeldLogin();
    if (auto item = m_jabberMessagesQueue.Pop()) {
        Dispatch(*item);
        // Follows Dispatch because the filter is handed the friend store as the handler left it.
        // It also runs when Dispatch dropped the item or caught an error, so each queued change is
        // matched by a handled one.
        if (item->changesFriends)
            chatSenders_.FriendChangeHandled(m_friendStore);
    }
}

void MainApp::Dispatch(const QueuedCallback& item) {
    // Stays -1 until the code has been read, which makes the error log print "?" for an item too
    // malformed to name.
    std::int32_t code = -1;
    try {
        // A missing element or a wrong type throws here and ends in the catch below, so one bad
        // item costs a log line and the next frame carries on.
        const auto& inner =
            std::any_cast<const std::vector<std::any>&>(item.event.parameters.at(0));
        code = static_cast<std::int32_t>(std::any_cast<CallbackMessages>(inner.at(0)));
        if (code < 0 || code >= kCallbackCodes)
            return;
        // An item stamped 3 is dropped once the current login is 4. The logged-out item is let
        // through because its handler does the clearing for the login that ended.
        if (item.login != CurrentLogin() && code != static_cast<std::int32_t>(C::MSG_LOGGEDOUT)) {
            Log::Debugf("callback {} of an earlier login dropped", CallbackName(code));
            return;
        }
        const CallbackRow& row = CallbackTable::Row(static_cast<CallbackMessages>(code));
        if (row.handling == Handling::Drop) {
            // The cast is only a type check: an exception_ptr is discarded silently, while any
            // other type throws and is logged.
            if (inner.size() > 1)
                (void)std::any_cast<const std::exception_ptr&>(inner[1]);
            return;
        }
        if (row.handling == Handling::Nothing)
            return;
        (this->*row.handler)(CallbackValues(inner));
        Log::Infof("handled {}", CallbackName(code));
    } catch (const std::exception& e) {
        Log::Errorf("callback {} failed: {}", code < 0 ? "?" : CallbackName(code), e.what());
    }
}

bool MainApp::IsLoggedIn() const {
    return GetJabberState() == STATE_OPEN;
}

// Not the opposite of IsLoggedIn: while the connection is starting or opening, both are false.
bool MainApp::isLoggedOut() const {
    const XmppState s = GetJabberState();
    return s == STATE_NONE || s == STATE_CLOSED;
}

bool MainApp::IsLoggingIn() const {
    const XmppState s = GetJabberState();
    if (s == STATE_START || s == STATE_OPENING)
        return true;
    // Between connections the account's host tells: a guest host counts as
    // on its way in.
    if (s == STATE_NONE || s == STATE_CLOSED)
        return m_config.Host().find("guest") != std::string::npos;
    return false;
}

bool MainApp::isGuestLoggedIn() const {
    return IsLoggedIn() && m_config.AuthType() == "guest";
}

std::optional<Jid> MainApp::MyId() const {
    if (!IsLoggedIn())
        return std::nullopt;
    // No null check is needed, since without a client the state is STATE_NONE and IsLoggedIn is
    // false.
    return m_jabber->GetMyJid();
}

bool MainApp::IsMyId(const std::optional<Jid>& jid) const {
    const auto mine = MyId();
    // A missing id on either side gives false, so two absent ids do not count as equal. The
    // comparison leaves out the resource part.
    return jid && mine && jid->BareEquals(*mine);
}

XmppState MainApp::GetJabberState() const {
    return m_jabber ? m_jabber->GetJabberState() : STATE_NONE;
}

bool MainApp::isCurrentUser(std::string_view address) {
    if (!m_currentUser || !m_currentUser->FriendJid())
        return false;
    // The address must come without a resource, because it is compared as text with the bare jid.
    return m_currentUser->FriendJid()->BareJid().Str() == address;
}

void MainApp::SetCurrentUser(std::shared_ptr<CurrentUser> user) {
    // Assigned before the event, so listeners that ask for the user get the new one.
    m_currentUser = std::move(user);
    PropertyChanged.Raise("CurrentUser");
}

void MainApp::AdvanceLoading(LoadingStep step) {
    const float share = loading_.Complete(step);
    // A step that yields no share leaves the shell's bar untouched.
    if (share <= 0)
        return;
    if (auto* shell = Seam<Shell>::Instance())
        shell->updateDataLoading(share);
}

void MainApp::HandleNothing(const CallbackValues&) {}

}  // namespace mavrel
