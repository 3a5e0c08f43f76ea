#include "protocol/match/ReplyInviteToPrivateTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, ReplyInviteToPrivateTableTask::kNamespace, "query"};
const QName QN_ACCEPT{true, ReplyInviteToPrivateTableTask::kNamespace, "accept"};
const QName QN_DENY{true, ReplyInviteToPrivateTableTask::kNamespace, "deny"};
const QName QN_DECK{true, ReplyInviteToPrivateTableTask::kNamespace, "deck_ele"};
const QName QN_ERROR{true, ReplyInviteToPrivateTableTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus ReplyInviteToPrivateTableTask::ReplyInvite(const InviteReply& data) {
    const Jid table(data.tableId_);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_id_ = data.tableId_;
    playerId = data.playerId;
    isAccept = data.isAccept;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    query->AddElement(std::make_unique<XmlElement>(data.isAccept ? QN_ACCEPT : QN_DENY));
    if (!data.defaultCharStr.empty())
        ProtocolText::AddTextChild(*query, QN_DECK, data.defaultCharStr);
    return Build("set", table, NextId("ReplyInviteToPrivateTableTask", next_id), std::move(query));
}

void ReplyInviteToPrivateTableTask::ParseReply(const XmlElement& reply) {
    const std::string from(reply.Attr(XmppConstants::QN_FROM));
    if (!ProtocolText::IsResult(reply)) {
        const std::string text = ErrorText(reply, QN_ERROR, kDefaultError);
        Log::Error("Error String in Invite reply packet : " + text);
        FireReplyInviteToPrivateTableError(from, text);
        return;
    }
    if (reply.FirstNamed(QN_QUERY) == nullptr)
        return;
    InviteReply answer;
    answer.tableId_ = from;
    answer.playerId = playerId;
    answer.isAccept = isAccept;
    FireReplyInviteToPrivateTableSuccess(answer);
}

void ReplyInviteToPrivateTableTask::OnParseFailure() {
    FireReplyInviteToPrivateTableError(table_id_, std::string(kDefaultError));
}

void ReplyInviteToPrivateTableTask::OnTimedOut() {
    FireReplyInviteToPrivateTableError(table_id_, std::string(kMatchTimeoutText));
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
