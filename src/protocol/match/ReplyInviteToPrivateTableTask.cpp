/*
 * Answers a private table's invitation and reports how the table took it. The request leaves one
 * empty element, accept or deny, whose name is the answer, and the player and choice are kept in
 * the task because the result handler reads nothing but the sender from the reply. Failures come
 * by two routes: an error stanza names its own sender, while other errors fall back on the kept
 * table id.
 */
#include "protocol/match/ReplyInviteToPrivateTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const QName QN_ACCEPT{true, ReplyInviteToPrivateTableTask::kNamespace, "accept"};
const QName QN_DENY{true, ReplyInviteToPrivateTableTask::kNamespace, "deny"};
const QName QN_DECK{true, ReplyInviteToPrivateTableTask::kNamespace, "deck_ele"};
}  // namespace

XmppReturnStatus ReplyInviteToPrivateTableTask::ReplyInvite(const InviteReply& data) {
    const Jid table(data.tableId_);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Stored after the check, so a refused second call cannot change what the first request's
    // events report.
    table_id_ = data.tableId_;
    playerId = data.playerId;
    isAccept = data.isAccept;
    auto query = NewQuery();
    query->AddElement(std::make_unique<XmlElement>(data.isAccept ? QN_ACCEPT : QN_DENY));
    // The deck element is left out when there is no deck text; this does not depend on accept or
    // deny.
    if (!data.defaultCharStr.empty())
        ProtocolText::AddTextChild(*query, QN_DECK, data.defaultCharStr);
    return BuildQuery("set", table, "ReplyInviteToPrivateTableTask", std::move(query));
}

void ReplyInviteToPrivateTableTask::OnErrorReply(const XmlElement& reply) {
    const std::string text = ErrorText(reply);
    Log::Error("Error String in Invite reply packet : " + text);
    FireReplyInviteToPrivateTableError(std::string(reply.Attr(XmppConstants::QN_FROM)), text);
}

void ReplyInviteToPrivateTableTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    InviteReply answer;
    // The table is taken from the reply's from attribute as it stands, not cut to the bare
    // address.
    answer.tableId_ = reply.Attr(XmppConstants::QN_FROM);
    answer.playerId = playerId;
    answer.isAccept = isAccept;
    FireReplyInviteToPrivateTableSuccess(answer);
}

void ReplyInviteToPrivateTableTask::FireReplyInviteToPrivateTableSuccess(const InviteReply& reply) {
    FireTaskEvent(this, OnReplyInviteToPrivateTableSuccess, GenericEventArgs1<InviteReply>(reply));
}

void ReplyInviteToPrivateTableTask::FireReplyInviteToPrivateTableError(const std::string& table,
                                                                       const std::string& text) {
    FireTaskEvent(this, OnReplyInviteToPrivateTableError,
                  GenericEventArgs2<std::string, std::string>(table, text));
}

}  // namespace mavrel
