#include "session/SubscriptionPushTask.h"

#include "session/RosterItems.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

SubscriptionPushTask::SubscriptionPushTask(Task* parent) : XmppTask(parent, HL_TYPE) {}

SubscriptionPushTask::~SubscriptionPushTask() {
    RosterUpdate.Clear();
    Error.Clear();
}

void SubscriptionPushTask::Destructor() {
    RosterUpdate.Clear();
    Error.Clear();
    XmppTask::Destructor();
}

bool SubscriptionPushTask::HandleStanza(const XmlElement& stanza) {
    if (!MatchRequestIq(stanza, XmppConstants::STR_SET, XmppConstants::QN_ROSTER_QUERY))
        return false;
    QueueStanza(stanza);
    return true;
}

int SubscriptionPushTask::ProcessStart() {
    const auto push = NextStanza();
    if (!push)
        return STATE_BLOCKED;
    if (push->Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET) {
        Error.Raise(this, EventArgs{});
        return STATE_START;
    }
    // The acknowledgement goes to the server: no recipient.
    auto ack = MakeIq(XmppConstants::STR_RESULT, XmppConstants::JID_EMPTY,
                      push->Attr(XmppConstants::QN_ID));
    if (SendStanza(*ack) != XMPP_RETURN_OK)
        return STATE_ERROR;
    const XmlElement* query = push->FirstNamed(XmppConstants::QN_ROSTER_QUERY);
    for (const auto& entry : ReadRosterItems(*query, BUDDYLIST, true))
        RosterUpdate.Raise(this, entry);
    return STATE_START;
}

}  // namespace mavrel
