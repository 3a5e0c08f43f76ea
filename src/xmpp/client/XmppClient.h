#pragma once

#include "device/Event.h"
#include "xmpp/XmppError.h"
#include "xmpp/client/StanzaTrust.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/engine/CaptchaChallenge.h"
#include "xmpp/engine/XmppEngineTypes.h"
#include "xmpp/events/LogEventArgs.h"
#include "xmpp/events/TypedEventArgs.h"
#include "xmpp/tasks/Task.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

class PreXmppAuth;
class XmlElement;
class XmppAsyncSocket;
class XmppEngineImpl;
class XmppStanzaHandler;
class XmppTask;

// The task that owns one XMPP connection: its socket and stream engine. It
// performs the login steps, moves bytes between socket and engine, republishes
// state changes and is the parent every protocol task finds. Network thread only.
//
// Input is read a bounded chunk per turn of the thread's loop, so the tasks
// run between reads and a logout asked meanwhile is not held back. While more
// stanzas wait in the tasks' queues than kPendingStanzaCap, reading stops
// until they drain to half of it: the socket's store fills and TCP slows the
// sender, so a flood costs bounded memory and keeps its order. The same holds
// while the settings' read gate is closed: the consumer of the client's
// events (the controller's callback queue) holds reading there until it has
// caught up.
class XmppClient : public Task {
public:
    static constexpr int XMPP_CLIENT_TASK_CODE = 0x366c1e47;
    static constexpr int STATE_PRE_XMPP_LOGIN = 5;
    static constexpr int STATE_START_XMPP_LOGIN = 6;
    static constexpr std::size_t kReadChunk = 16384;
    static constexpr std::size_t kPendingStanzaCap = 128;

    explicit XmppClient(Task* parent);
    ~XmppClient() override;

    // `preAuth`, when given, is the caller's and must outlive the connection:
    // once it authorizes, the engine logs in through its mechanisms.
    XmppReturnStatus Connect(const XmppClientSettings& settings, const std::string& lang,
                             std::unique_ptr<XmppAsyncSocket> socket, PreXmppAuth* preAuth,
                             bool doRegister);
    XmppReturnStatus Disconnect();

    XmppState GetState() const;
    XmppError GetError(int* subcode) const;
    const XmlElement* GetStreamError() const;
    CaptchaChallenge GetCapchaChallenge() const;
    std::string GetAuthCookie() const;
    Jid jid() const;
    std::string NextId();

    XmppReturnStatus SendStanza(const XmlElement& stanza);
    XmppReturnStatus SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                     const std::string& text);
    XmppReturnStatus SendRaw(const std::string& text);
    XmppEngineImpl* Engine() const;
    XmppReturnStatus AddXmppTask(XmppStanzaHandler* task, HandlerLevel level);
    XmppReturnStatus RemoveXmppTask(XmppStanzaHandler* task);
    void poll();

    const std::string& Platform() const;
    const std::string& Version() const;
    const std::string& AuthType() const;
    const std::string& Game() const;

    // Who replies and pushes are accepted from; the session sets the table.
    const StanzaTrust& Trust() const { return trust_; }
    void SetCurrentTable(const Jid& table) { trust_.SetCurrentTable(table); }

    static void FogetPassword(std::string& text);

    // The live tasks, each stopped with an error when Disconnected is raised:
    // one registration per task instead of one subscription to the event.
    // Once UnwatchDisconnect returns, the task is not called again and no
    // call of it is still running on another thread.
    void WatchDisconnect(XmppTask* task);
    void UnwatchDisconnect(XmppTask* task);

    // Stanzas taken by tasks and not yet stepped through; the tasks report them.
    void StanzaQueued();
    void StanzasTaken(std::size_t count);
    std::size_t PendingStanzas() const { return pendingStanzas_; }
    // The most that waited at once during this connection.
    std::size_t PendingStanzasPeak() const { return pendingPeak_; }
    bool ReadingPaused() const;

    // LogInput and LogOutput carry copies of the traffic. They are raised
    // only when they have handlers and, with a gate set, the gate says a
    // trace is wanted now.
    void SetTraceGate(bool (*wanted)()) { traceGate_ = wanted; }

    Task* GetParent(int code) override;
    using Task::GetParent;

    Event<XmppClient*, const TypedEventArgs<XmppState>&> StateChange;
    Event<XmppClient*, const LogEventArgs&> LogInput;
    // The login element's credential is masked in what this event carries.
    Event<XmppClient*, const LogEventArgs&> LogOutput;
    Event<XmppClient*, const EventArgs&> Disconnected;
    Event<XmppClient*, const EventArgs&> RegistrationSuccessful;
    Event<XmppClient*, const TypedEventArgs<std::string>&> RegistrationUnsuccessful;
    Event<XmppClient*, const EventArgs&> CaptchaRegisterListResult;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int Process(int state) override;

private:
    class Private;
    int ConnectStep();
    int PreAuthStep();

    bool TraceWanted(const Event<XmppClient*, const LogEventArgs&>& log) const;
    void FailWatchers();

    std::unique_ptr<Private> d_;
    std::size_t pendingStanzas_ = 0;
    std::size_t pendingPeak_ = 0;
    bool (*traceGate_)() = nullptr;
    bool delivering_signal_ = false;
    bool valid_ = true;
    StanzaTrust trust_;
    std::recursive_mutex watchersLock_;
    std::vector<XmppTask*> watchers_;
    // Declared after the event, so it goes first.
    EventSubscription failOnDisconnect_;
};

}  // namespace mavrel
