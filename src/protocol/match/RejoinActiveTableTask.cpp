#include "protocol/match/RejoinActiveTableTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, RejoinActiveTableTask::kNamespace, "query"};
const QName QN_PLATFORM{true, RejoinActiveTableTask::kNamespace, "platform"};
const QName QN_CHOICE{true, RejoinActiveTableTask::kNamespace, "choice"};
const QName QN_ERROR{true, RejoinActiveTableTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus RejoinActiveTableTask::RejoinActiveTables(const Jid& tableId, bool join,
                                                           const std::string& platform) {
    if (tableId.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    tableId_ = tableId;
    rejoin_ = join;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    ProtocolText::AddTextChild(*query, QN_CHOICE, join ? STR_YES : STR_NO);
    return Build("get", tableId, NextId("RejoinActiveTableTask", next_id), std::move(query));
}

void RejoinActiveTableTask::ParseReply(const XmlElement& reply) {
    // A result is the whole answer: its content is not read.
    if (ProtocolText::IsResult(reply))
        FireRejoinTableSuccessEvent();
    else
        FireRejoinTableErrorEvent(ErrorText(reply, QN_ERROR, ""));
}

void RejoinActiveTableTask::OnParseFailure() {
    FireRejoinTableErrorEvent("");
}

void RejoinActiveTableTask::OnTimedOut() {
    FireRejoinTableErrorEvent("");
}

void RejoinActiveTableTask::FireRejoinTableSuccessEvent() {
    if (OnRejoinTableSuccess.HandlerCount() > 0)
        OnRejoinTableSuccess.Raise(this, GenericEventArgs2<Jid, bool>(tableId_, rejoin_));
}

void RejoinActiveTableTask::FireRejoinTableErrorEvent(const std::string& text) {
    if (OnRejoinTableError.HandlerCount() > 0)
        OnRejoinTableError.Raise(
            this, GenericEventArgs3<Jid, bool, std::string>(tableId_, rejoin_, text));
}

}  // namespace mavrel
