/*
 * Requests the pending invitations and turns each "invitation" element into a shared
 * GameInvitationData. Children that are absent are skipped, so their setters are not called, and
 * the finished list is raised as one event.
 */
#include "protocol/meta/GetInvitationListTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

XmppReturnStatus GetInvitationListTask::GetInvitationList(const Jid& server) {
    return BuildQuery("get", server, "GetInvitationListTask", NewQuery());
}

void GetInvitationListTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    // The address that sent the whole reply, given to every invitation in it. The person who
    // invites is read separately from each "sender" child.
    const Jid from(reply.Attr(XmppConstants::QN_FROM));
    InvitationList list;
    for (const XmlElement* e = query.FirstNamed(Name("invitation")); e;
         e = e->NextNamed(Name("invitation"))) {
        auto invitation = std::make_shared<GameInvitationData>(from);
        if (const XmlElement* c = e->FirstNamed(Name("tableid")))
            invitation->SetTableId(Jid(c->BodyText()));
        if (const XmlElement* c = e->FirstNamed(Name("sender")))
            invitation->SetSender(Jid(c->BodyText()));
        if (const XmlElement* c = e->FirstNamed(Name("name")))
            invitation->SetSenderName(std::string(c->BodyText()));
        if (const XmlElement* c = e->FirstNamed(Name("tabletype")))
            invitation->SetTableType(std::string(c->BodyText()));
        // The time and the boot value are read as 64-bit numbers, and only when their elements are
        // present.
        if (const XmlElement* c = e->FirstNamed(Name("time")))
            invitation->SetTime(ProtocolText::StrictInt64(c->BodyText()));
        if (const XmlElement* c = e->FirstNamed(Name("bootvalue")))
            invitation->SetBootValue(ProtocolText::StrictInt64(c->BodyText()));
        list.push_back(std::move(invitation));
    }
    // Also reached when the query holds no invitation, so an empty list counts as a success.
    FireGetInvitationListSuccess(std::move(list));
}

void GetInvitationListTask::FireGetInvitationListError(const std::string& text) {
    OnGetInvitationListError.Raise(this, GenericEventArgs1<std::string>(text));
}

void GetInvitationListTask::FireGetInvitationListSuccess(InvitationList list) {
    OnGetInvitationListSuccess.Raise(this, GenericEventArgs1<InvitationList>(std::move(list)));
}

}  // namespace mavrel
