#include "protocol/match/PlayAgainTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, PlayAgainTask::kNamespace, "query"};
const QName QN_ERROR{true, PlayAgainTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus PlayAgainTask::PlayAgain(const Jid& table) {
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_ = table;
    return Build("set", table, NextId("PlayAgainTask", next_id), ProtocolText::MakeQuery(QN_QUERY));
}

void PlayAgainTask::ParseReply(const XmlElement& reply) {
    if (ProtocolText::IsResult(reply))
        FirePlayAgainSuccess();
    else
        FirePlayAgainError(ErrorText(reply, QN_ERROR, ""));
}

void PlayAgainTask::FirePlayAgainError(const std::string& text) {
    FireTaskEvent(this, OnPlayAgainError, GenericEventArgs2<Jid, std::string>(table_, text));
}

void PlayAgainTask::FirePlayAgainSuccess() {
    FireTaskEvent(this, OnPlayAgainSuccess, GenericEventArgs1<Jid>(table_));
}

}  // namespace mavrel
