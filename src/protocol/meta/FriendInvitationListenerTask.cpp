/*
 * Raises one event both for an invitation to a friend's table and for its withdrawal; the last
 * argument tells them apart. The base is set up to claim any type of push, and ParsePush itself
 * narrows the event to sets.
 */
#include "protocol/meta/FriendInvitationListenerTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = FriendInvitationListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_SENDER{true, kNs, "sender"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_BOOTVALUE{true, kNs, "bootvalue"};
const QName QN_DESTROY{true, kNs, "destroy"};
}  // namespace

FriendInvitationListenerTask::FriendInvitationListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void FriendInvitationListenerTask::ParsePush(const XmlElement& push) {
    // The test belongs here and not in the claim: with Claim::SetOnly the other types would no
    // longer be taken and acknowledged.
    if (push.Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET)
        return;
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    // The table id is the push's from address without its resource: node@domain/resource becomes
    // node@domain. A destroy element marks a withdrawal by its presence alone, and texts the query
    // lacks are passed on as empty.
    FireFriendInvitationReceived(
        FriendInvitationArgs(Jid(std::string(push.Attr(XmppConstants::QN_FROM))).BareJid().Str(),
                             std::string(ProtocolText::ChildText(query, QN_SENDER)),
                             std::string(ProtocolText::ChildText(query, QN_NAME)),
                             std::string(ProtocolText::ChildText(query, QN_BOOTVALUE)),
                             ProtocolText::HasChild(query, QN_DESTROY)));
}

void FriendInvitationListenerTask::FireFriendInvitationReceived(FriendInvitationArgs args) {
    OnFriendInvitationReceived.Raise(this, args);
}

}  // namespace mavrel
