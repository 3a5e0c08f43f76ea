#include "session/PingCycleTask.h"

#include "session/PingStanza.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

PingCycleTask::PingCycleTask(Task* parent, QName query)
    : XmppTask(parent, HL_SINGLE), query_(std::move(query)) {}

XmppReturnStatus PingCycleTask::Prepare() {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    last_id = CycleId();
    stanza_ = MakePingStanza(last_id, query_);
    return XMPP_RETURN_OK;
}

int PingCycleTask::ProcessStart() {
    if (Suspended())
        return STATE_DONE;
    actual_ = !actual_;
    set_timeout_seconds(CycleTimeoutSeconds(actual_));
    last_id = CycleId();
    stanza_ = MakePingStanza(last_id, query_);
    return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

bool PingCycleTask::HandleStanza(const XmlElement& stanza) {
    if (!actual_ || !MatchResponseIq(stanza, XmppConstants::JID_EMPTY, last_id))
        return false;
    QueueStanza(stanza);
    return true;
}

int PingCycleTask::ProcessResponse() {
    if (!NextStanza())
        return STATE_BLOCKED;
    return Suspended() ? STATE_DONE : STATE_START;
}

int PingCycleTask::OnTimeout() {
    if (Suspended())
        return STATE_DONE;
    if (!actual_)
        return STATE_START;
    SignalError();
    return STATE_DONE;
}

void PingCycleTask::SignalTimeout() {
    if (actual_) {
        XmppTask::SignalTimeout();
        return;
    }
    Timeout.Raise(this, EventArgs{});
}

}  // namespace mavrel
