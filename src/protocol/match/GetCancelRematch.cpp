#include "protocol/match/GetCancelRematch.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_ID{true, GetCancelRematch::kNamespace, "id"};
}  // namespace

XmppReturnStatus GetCancelRematch::CancelRematch(const Jid& table) {
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return BuildQuery("get", table, "GetCancelRematchTask", NewQuery());
}

void GetCancelRematch::ParseResult(const XmlElement&, const XmlElement& query) {
    FireGetCancelRematchSuccess(std::string(ProtocolText::ChildText(query, QN_ID)));
}

void GetCancelRematch::FireGetCancelRematchSuccess(const std::string& id) {
    FireTaskEvent(this, OnCancelRematchSuccess, GenericEventArgs1<std::string>(id));
}

void GetCancelRematch::FireGetCancelRematchError(const std::string& text) {
    FireTaskEvent(this, OnCancelRematchError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
