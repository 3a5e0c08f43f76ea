#include "session/PeriodicPingOutTask.h"

#include "session/PingStanza.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

std::atomic<int> PeriodicPingOutTask::m_nextId{0};

PeriodicPingOutTask::PeriodicPingOutTask(Task* parent) : XmppTask(parent, HL_SINGLE) {
    set_timeout_seconds(kTimeoutSeconds);
}

PeriodicPingOutTask::~PeriodicPingOutTask() {
    Error.Clear();
}

void PeriodicPingOutTask::Destructor() {
    Error.Clear();
    XmppTask::Destructor();
}

std::string PeriodicPingOutTask::NextId() {
    return "ping" + std::to_string(m_nextId.fetch_add(1));
}

XmppReturnStatus PeriodicPingOutTask::Send() {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    last_id = NextId();
    stanza_ = MakePingStanza(last_id, XmppConstants::QN_RELAY_QUERY);
    return XMPP_RETURN_OK;
}

int PeriodicPingOutTask::ProcessStart() {
    if (suspend_)
        return STATE_DONE;
    actual_ = !actual_;
    set_timeout_seconds(actual_ && delay_ ? kDelayedTimeoutSeconds : kTimeoutSeconds);
    last_id = NextId();
    stanza_ = MakePingStanza(last_id, XmppConstants::QN_RELAY_QUERY);
    return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

bool PeriodicPingOutTask::HandleStanza(const XmlElement& stanza) {
    if (!actual_)
        return false;
    if (!MatchResponseIq(stanza, XmppConstants::JID_EMPTY, last_id))
        return false;
    QueueStanza(stanza);
    return true;
}

int PeriodicPingOutTask::ProcessResponse() {
    if (!NextStanza())
        return STATE_BLOCKED;
    return suspend_ ? STATE_DONE : STATE_START;
}

int PeriodicPingOutTask::OnTimeout() {
    if (suspend_)
        return STATE_DONE;
    if (!actual_)
        return STATE_START;
    SignalError(EventArgs{});
    return STATE_DONE;
}

}  // namespace mavrel
