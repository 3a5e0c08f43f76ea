#include "protocol/match/ActiveTableGetTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_TABLE{true, ActiveTableGetTask::kNamespace, "table"};
}  // namespace

XmppReturnStatus ActiveTableGetTask::GetActiveTables(const Jid& server) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return BuildQuery("get", server, "ActiveTableGetTask", NewQuery());
}

void ActiveTableGetTask::ParseResult(const XmlElement&, const XmlElement& query) {
    const std::string_view table = ProtocolText::ChildText(query, QN_TABLE);
    FireActiveTablesGetSuccessEvent(table.empty() ? Jid() : Jid(table));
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
