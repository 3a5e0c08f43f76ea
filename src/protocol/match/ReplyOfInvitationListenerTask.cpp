/*
 * Turns a pushed answer to an invitation into one event with the table's bare address, the friend
 * and whether the friend accepted.
 */
#include "protocol/match/ReplyOfInvitationListenerTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, ReplyOfInvitationListenerTask::kNamespace, "query"};
const QName QN_FRIEND{true, ReplyOfInvitationListenerTask::kNamespace, "friend"};
const QName QN_ACCEPTED{true, ReplyOfInvitationListenerTask::kNamespace, "accepted"};
}  // namespace

ReplyOfInvitationListenerTask::ReplyOfInvitationListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void ReplyOfInvitationListenerTask::ParseResponse(const XmlElement& push) {
    // The listener claims stanzas of any type, so those other than set are dropped here without an
    // event.
    if (push.Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET)
        return;
    const XmlElement* query = push.FirstNamed(QN_QUERY);
    // Acceptance is told by the presence of the accepted element, whatever its text; without it
    // the answer counts as a refusal.
    FireTaskEvent(
        this, OnReplyOfInvitationReceived,
        GenericEventArgs3<std::string, std::string, bool>(
            ProtocolText::SenderBare(push), std::string(ProtocolText::ChildText(*query, QN_FRIEND)),
            ProtocolText::HasChild(*query, QN_ACCEPTED)));
}

}  // namespace mavrel
