#include "session/SubscriptionOutTask.h"

#include "session/RosterItems.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

SubscriptionOutTask::SubscriptionOutTask(Task* parent) : XmppTask(parent, HL_NONE) {}

XmppReturnStatus SubscriptionOutTask::Send(const Jid& to, const std::string& jid) {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    stanza_ = MakeIq(XmppConstants::STR_SET, to, "ADD");
    auto query = MakeRosterQuery();
    auto item = std::make_unique<XmlElement>(XmppConstants::QN_ROSTER_ITEM);
    item->AddAttr(XmppConstants::QN_JID, jid);
    query->AddElement(std::move(item));
    stanza_->AddElement(std::move(query));
    return XMPP_RETURN_OK;
}

int SubscriptionOutTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_DONE;
}

}  // namespace mavrel
