#include "protocol/match/CancelJoinPublicTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, CancelJoinPublicTableTask::kNamespace, "query"};
const QName QN_CANCEL{true, CancelJoinPublicTableTask::kNamespace, "cancel"};
const QName QN_PLATFORM{true, CancelJoinPublicTableTask::kNamespace, "platform"};
const QName QN_ERROR{true, CancelJoinPublicTableTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus CancelJoinPublicTableTask::CancelJoinPublicTable(const Jid& server,
                                                                  const std::string& cancel,
                                                                  const std::string& platform) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    if (!cancel.empty()) {
        auto element = std::make_unique<XmlElement>(QN_CANCEL, true);
        element->AddText(cancel);
        query->AddElement(std::move(element));
    }
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    return Build("set", server, NextId("CancelJoinPublicTableTask", next_id), std::move(query));
}

void CancelJoinPublicTableTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FireCancelJoinPublicTableError(ErrorText(reply, QN_ERROR, "not canceled"));
        return;
    }
    // The text sits beside the query, as a child of the iq.
    if (reply.FirstNamed(QN_QUERY) != nullptr)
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
