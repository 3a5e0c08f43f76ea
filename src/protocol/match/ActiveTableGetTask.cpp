#include "protocol/match/ActiveTableGetTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, ActiveTableGetTask::kNamespace, "query"};
const QName QN_TABLE{true, ActiveTableGetTask::kNamespace, "table"};
const QName QN_ERROR{true, ActiveTableGetTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus ActiveTableGetTask::GetActiveTables(const Jid& server) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build("get", server, NextId("ActiveTableGetTask", next_id),
                 ProtocolText::MakeQuery(QN_QUERY));
}

void ActiveTableGetTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FireActiveTablesGetErrorEvent(ErrorText(reply, QN_ERROR, ""));
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    if (query == nullptr)
        return;
    const std::string_view table = ProtocolText::ChildText(*query, QN_TABLE);
    FireActiveTablesGetSuccessEvent(table.empty() ? Jid() : Jid(table));
}

void ActiveTableGetTask::OnParseFailure() {
    FireActiveTablesGetErrorEvent("");
}

void ActiveTableGetTask::OnTimedOut() {
    FireActiveTablesGetErrorEvent("");
}

void ActiveTableGetTask::FireActiveTablesGetSuccessEvent(const Jid& table) {
    if (OnActiveTableRetrieved.HandlerCount() > 0)
        OnActiveTableRetrieved.Raise(this, GenericEventArgs1<Jid>(table));
}

void ActiveTableGetTask::FireActiveTablesGetErrorEvent(const std::string& text) {
    if (OnActiveTableRetrieveError.HandlerCount() > 0)
        OnActiveTableRetrieveError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
