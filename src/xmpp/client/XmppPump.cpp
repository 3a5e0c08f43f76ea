#include "xmpp/client/XmppPump.h"

#include "xmpp/net/XmppAsyncSocket.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/Time.h"

namespace mavrel {

XmppPump::XmppPump(XmppPumpNotify* notify)
    : client_(std::make_shared<XmppClient>(this)),
      notify_(notify),
      thread_(TalkThread::Current()) {}

XmppPump::~XmppPump() {
    subs_.clear();
    // End the connection while this object is whole; the runner's own
    // teardown then only releases finished tasks.
    DoDisconnect();
    AbortAllChildren();
    if (thread_ != nullptr) {
        thread_->Clear(this);
    }
}

bool XmppPump::AllChildrenDone() const {
    for (Task* child : Children()) {
        if (!child->IsDone())
            return false;
    }
    return true;
}

void XmppPump::DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppAsyncSocket> socket,
                       PreXmppAuth* auth, bool doRegister) {
    OnStateChange(XmppState::STATE_START);
    if (AllChildrenDone() || !client_)
        return;
    subs_.emplace_back(
        client_->StateChange,
        [this](XmppClient*, const TypedEventArgs<XmppState>& e) { OnStateChange(e.data); });
    subs_.emplace_back(client_->RegistrationSuccessful, [this](XmppClient*, const EventArgs& e) {
        RegistrationSuccessful.Raise(this, e);
    });
    subs_.emplace_back(client_->RegistrationUnsuccessful,
                       [this](XmppClient*, const TypedEventArgs<std::string>& e) {
                           RegistrationUnsuccessful.Raise(this, e);
                       });
    subs_.emplace_back(client_->CaptchaRegisterListResult, [this](XmppClient*, const EventArgs& e) {
        CaptchaRegisterListResult.Raise(this, e);
    });
    client_->Connect(settings, "", std::move(socket), auth, doRegister);
    client_->Start();
}

void XmppPump::DoDisconnect() {
    if (!AllChildrenDone() && client_) {
        client_->Disconnect();
    }
    OnStateChange(STATE_CLOSED);
}

XmppReturnStatus XmppPump::SendStanza(const XmlElement& stanza) {
    if (AllChildrenDone() || !client_)
        return XMPP_RETURN_BADSTATE;
    return client_->SendStanza(stanza);
}

void XmppPump::OnStateChange(XmppState state) {
    if (state == state_)
        return;
    state_ = state;
    if (notify_ != nullptr)
        notify_->OnStateChange(state);
}

void XmppPump::WakeTasks() {
    // One run steps every task that can move, so one pending run is enough.
    if (runPosted_)
        return;
    if (TalkThread* home = thread_ != nullptr ? thread_ : TalkThread::Current()) {
        runPosted_ = true;
        home->Post(this, -1);
    }
}

std::int64_t XmppPump::CurrentTime() const {
    return Time::NowMs();
}

void XmppPump::OnMessage(Message&) {
    runPosted_ = false;
    RunTasks();
}

}  // namespace mavrel
