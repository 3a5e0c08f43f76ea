#include "protocol/match/GetCancelRematch.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, GetCancelRematch::kNamespace, "query"};
const QName QN_ID{true, GetCancelRematch::kNamespace, "id"};
const QName QN_ERROR{true, GetCancelRematch::kNamespace, "error"};
}  // namespace

XmppReturnStatus GetCancelRematch::CancelRematch(const Jid& table) {
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build("get", table, NextId("GetCancelRematchTask", next_id),
                 ProtocolText::MakeQuery(QN_QUERY));
}

void GetCancelRematch::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FireGetCancelRematchError(ErrorText(reply, QN_ERROR, kDefaultError));
        return;
    }
    if (const XmlElement* query = reply.FirstNamed(QN_QUERY))
        FireGetCancelRematchSuccess(std::string(ProtocolText::ChildText(*query, QN_ID)));
}

void GetCancelRematch::FireGetCancelRematchSuccess(const std::string& id) {
    FireTaskEvent(this, OnCancelRematchSuccess, GenericEventArgs1<std::string>(id));
}

void GetCancelRematch::FireGetCancelRematchError(const std::string& text) {
    FireTaskEvent(this, OnCancelRematchError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
