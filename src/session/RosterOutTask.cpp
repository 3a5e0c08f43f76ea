#include "session/RosterOutTask.h"

#include "session/RosterItems.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

std::atomic<int> RosterOutTask::m_nextId{0};

RosterOutTask::RosterOutTask(Task* parent, RosterOutType type)
    : XmppTask(parent, HL_SINGLE), type_(type) {
    set_timeout_seconds(kTimeoutSeconds);
}

RosterOutTask::~RosterOutTask() {
    ClearEvents();
}

void RosterOutTask::ClearEvents() {
    RosterCleaned.Clear();
    RosterError.Clear();
    EndBuddyList.Clear();
    RosterAddError.Clear();
    RosterUpdate.Clear();
    Subscription.Clear();
}

void RosterOutTask::Destructor() {
    ClearEvents();
    XmppTask::Destructor();
}

XmppReturnStatus RosterOutTask::Build(std::string_view type, std::unique_ptr<XmlElement> query) {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    SetTaskID("roster" + std::to_string(m_nextId.fetch_add(1)));
    stanza_ = MakeIq(type, XmppConstants::JID_EMPTY, TaskID());
    stanza_->AddElement(std::move(query));
    return XMPP_RETURN_OK;
}

XmppReturnStatus RosterOutTask::Send() {
    return Build(XmppConstants::STR_GET, MakeRosterQuery());
}

XmppReturnStatus RosterOutTask::SendRequest(const Jid& jid, bool add, const std::string& nick) {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    auto query = MakeRosterQuery();
    auto item = std::make_unique<XmlElement>(XmppConstants::QN_ROSTER_ITEM);
    item->AddAttr(XmppConstants::QN_JID, jid.BareJid().Str());
    if (!nick.empty())
        item->AddAttr(XmppConstants::QN_NAME, nick);
    if (!add)
        item->AddAttr(XmppConstants::QN_SUBSCRIPTION, std::string(XmppConstants::STR_REMOVE));
    query->AddElement(std::move(item));
    iJid = jid;
    iAdd = add;
    return Build(XmppConstants::STR_SET, std::move(query));
}

int RosterOutTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

bool RosterOutTask::HandleStanza(const XmlElement& stanza) {
    if (!stanza_ || !MatchResponseIqFromArbitrary(stanza, XmppConstants::JID_EMPTY, TaskID()))
        return false;
    QueueStanza(stanza);
    return true;
}

int RosterOutTask::ProcessResponse() {
    const auto reply = NextStanza();
    if (!reply)
        return STATE_BLOCKED;
    if (reply->Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_RESULT) {
        if (iAdd) {
            RosterAddError.Raise(this, TypedEventArgs<RosterOutType>(type_));
        } else {
            RosterError.Raise(this, EventArgs{});
        }
        return STATE_DONE;
    }
    if (const XmlElement* query = reply->FirstNamed(XmppConstants::QN_ROSTER_QUERY)) {
        for (const auto& entry : ReadRosterItems(*query, type_, false))
            RosterUpdate.Raise(this, entry);
        EndBuddyList.Raise(this, EventArgs{});
    } else if (iJid.IsValid()) {
        Subscription.Raise(this, SubscriptionEventArgs(iJid, iAdd, type_));
    }
    return STATE_DONE;
}

int RosterOutTask::OnTimeout() {
    RosterError.Raise(this, EventArgs{});
    return STATE_DONE;
}

}  // namespace mavrel
