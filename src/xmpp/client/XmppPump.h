#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/tasks/TaskRunner.h"
#include "xmpp/threads/MessageHandler.h"

#include <memory>

namespace mavrel {

class TalkThread;

class XmppPumpNotify {
public:
    virtual ~XmppPumpNotify() = default;
    virtual void OnStateChange(XmppState state) = 0;
};

// The task runner of one login: owns the client, starts and ends the login
// and runs the tasks when woken, on the thread it was made on. Destroy it on
// that thread.
class XmppPump : public TaskRunner, public MessageHandler {
public:
    explicit XmppPump(XmppPumpNotify* notify = nullptr);
    ~XmppPump() override;

    XmppClient* client() const { return client_.get(); }
    void DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppAsyncSocket> socket,
                 PreXmppAuth* auth = nullptr, bool doRegister = false);
    void DoDisconnect();
    XmppReturnStatus SendStanza(const XmlElement& stanza);
    XmppState State() const { return state_; }

    void WakeTasks() override;
    std::int64_t CurrentTime() const override;
    void OnMessage(Message& pmsg) override;

    Event<XmppPump*, const EventArgs&> RegistrationSuccessful;
    Event<XmppPump*, const TypedEventArgs<std::string>&> RegistrationUnsuccessful;
    Event<XmppPump*, const EventArgs&> CaptchaRegisterListResult;

private:
    void OnStateChange(XmppState state);
    bool AllChildrenDone() const;

    std::shared_ptr<XmppClient> client_;
    XmppState state_ = STATE_NONE;
    XmppPumpNotify* notify_;
    TalkThread* thread_;
    bool runPosted_ = false;
    std::vector<EventSubscription> subs_;
};

}  // namespace mavrel
