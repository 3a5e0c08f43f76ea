#include "session/PingOutTask.h"

#include "session/PingStanza.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const std::string kPingId = "pingx";
}  // namespace

PingOutTask::PingOutTask(Task* parent) : XmppTask(parent, HL_SINGLE) {
    set_timeout_seconds(kTimeoutSeconds);
}

PingOutTask::~PingOutTask() {
    Error.Clear();
}

void PingOutTask::Destructor() {
    Error.Clear();
    XmppTask::Destructor();
}

XmppReturnStatus PingOutTask::Send() {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    stanza_ = MakePingStanza(kPingId, XmppConstants::QN_RELAY_QUERY);
    return XMPP_RETURN_OK;
}

int PingOutTask::ProcessStart() {
    set_timeout_seconds(kTimeoutSeconds);
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

bool PingOutTask::HandleStanza(const XmlElement& stanza) {
    if (!MatchResponseIq(stanza, XmppConstants::JID_EMPTY, kPingId))
        return false;
    QueueStanza(stanza);
    return true;
}

int PingOutTask::ProcessResponse() {
    return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

int PingOutTask::OnTimeout() {
    Error.Raise(this, EventArgs{});
    return STATE_DONE;
}

}  // namespace mavrel
