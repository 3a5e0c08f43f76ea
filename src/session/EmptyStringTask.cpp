#include "session/EmptyStringTask.h"

#include "session/PingStanza.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

std::atomic<int> EmptyStringTask::m_nextId{0};

EmptyStringTask::EmptyStringTask(Task* parent) : XmppTask(parent, HL_SINGLE) {
    set_timeout_seconds(kAwaitedTimeoutSeconds);
}

EmptyStringTask::~EmptyStringTask() {
    Error.Clear();
}

void EmptyStringTask::Destructor() {
    Error.Clear();
    XmppTask::Destructor();
}

std::string EmptyStringTask::NextId() {
    return "zolvi_ping" + std::to_string(m_nextId.fetch_add(1));
}

XmppReturnStatus EmptyStringTask::SendEmptyString() {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    last_id = NextId();
    stanza_ = MakePingStanza(last_id, QN_ZOLVI_PING);
    return XMPP_RETURN_OK;
}

int EmptyStringTask::ProcessStart() {
    actual = !actual;
    set_timeout_seconds(actual ? kAwaitedTimeoutSeconds : kIgnoredTimeoutSeconds);
    last_id = NextId();
    stanza_ = MakePingStanza(last_id, QN_ZOLVI_PING);
    return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

bool EmptyStringTask::HandleStanza(const XmlElement& stanza) {
    if (!actual || !MatchResponseIq(stanza, XmppConstants::JID_EMPTY, last_id))
        return false;
    QueueStanza(stanza);
    return true;
}

int EmptyStringTask::ProcessResponse() {
    return NextStanza() ? STATE_START : STATE_BLOCKED;
}

int EmptyStringTask::OnTimeout() {
    if (!actual)
        return STATE_START;
    Error.Raise(this, EventArgs{});
    return STATE_DONE;
}

}  // namespace mavrel
