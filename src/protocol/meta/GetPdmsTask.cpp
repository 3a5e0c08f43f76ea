#include "protocol/meta/GetPdmsTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, GetPdmsTask::kNamespace, "query"};
const QName QN_PDM{true, GetPdmsTask::kNamespace, "pdm"};
const QName QN_MSG{true, GetPdmsTask::kNamespace, "msg"};
const QName QN_ID{true, GetPdmsTask::kNamespace, "id"};
}  // namespace

XmppReturnStatus GetPdmsTask::GetPdms(const Jid& server) {
    // Tested first, so that a refused call neither asks NextId for an id nor builds a query.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build("get", server, NextId("GetPdmsTask", next_id), ProtocolText::MakeQuery(QN_QUERY));
}

void GetPdmsTask::ParseResponse(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FireGetPdmsErrorEvent(std::string(kError));
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    // A result without the query ends here, with neither event raised.
    if (query == nullptr)
        return;
    std::vector<GetPdmDataStruct> list;
    // Counts every pdm element, including those that bring their own id and text, so a filler
    // shows the position: a second entry lacking both gets the text "pdmMsg2" and the id "2".
    int n = 1;
    for (const XmlElement* pdm = query->FirstNamed(QN_PDM); pdm != nullptr;
         pdm = pdm->NextNamed(QN_PDM), ++n) {
        GetPdmDataStruct entry;
        // Recorded before the text is chosen, since the filler cannot be recognised reliably from
        // msg alone.
        entry.hasMessage = ProtocolText::HasChild(*pdm, QN_MSG);
        entry.msg =
            entry.hasMessage ? ProtocolText::ChildText(*pdm, QN_MSG) : "pdmMsg" + std::to_string(n);
        entry.Id = ProtocolText::HasChild(*pdm, QN_ID) ? ProtocolText::ChildText(*pdm, QN_ID)
                                                       : std::to_string(n);
        list.push_back(std::move(entry));
    }
    FireGetPdmsSuccessEvent(std::move(list));
}

void GetPdmsTask::OnParseFailure() {
    FireGetPdmsErrorEvent(std::string(kError));
}

void GetPdmsTask::OnTimedOut() {
    FireGetPdmsErrorEvent(std::string(kTimeoutError));
}

void GetPdmsTask::FireGetPdmsSuccessEvent(std::vector<GetPdmDataStruct> list) {
    // Without a handler the list is simply dropped and no event argument is made.
    if (OnGetPdmsSuccess.HandlerCount() > 0)
        OnGetPdmsSuccess.Raise(this,
                               GenericEventArgs1<std::vector<GetPdmDataStruct>>(std::move(list)));
}

void GetPdmsTask::FireGetPdmsErrorEvent(const std::string& text) {
    if (OnGetPdmsError.HandlerCount() > 0)
        OnGetPdmsError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
