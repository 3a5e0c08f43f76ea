#include "protocol/match/CancelJoinPublicTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_CANCEL{true, CancelJoinPublicTableTask::kNamespace, "cancel"};
const QName QN_PLATFORM{true, CancelJoinPublicTableTask::kNamespace, "platform"};
}  // namespace

XmppReturnStatus CancelJoinPublicTableTask::CancelJoinPublicTable(const Jid& server,
                                                                  const std::string& cancel,
                                                                  const std::string& platform) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    if (!cancel.empty()) {
        auto element = std::make_unique<XmlElement>(QN_CANCEL, true);
        element->AddText(cancel);
        query->AddElement(std::move(element));
    }
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    return BuildQuery("set", server, "CancelJoinPublicTableTask", std::move(query));
}

void CancelJoinPublicTableTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    // The text sits beside the query, as a child of the iq.
    FireCancelJoinPublicTableSuccess(ErrorText(reply, QN_CANCEL, "cancel done"));
}

void CancelJoinPublicTableTask::FireCancelJoinPublicTableSuccess(const std::string& text) {
    Log::Error("FireCancelJoinPublicTableSuccess " + text);
    FireTaskEvent(this, OnCancelJoinSuccess, GenericEventArgs1<std::string>(text));
}

void CancelJoinPublicTableTask::FireCancelJoinPublicTableError(const std::string& text) {
    FireTaskEvent(this, OnCancelJoinError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
