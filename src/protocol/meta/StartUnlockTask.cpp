/*
 * Asks the server to start a chest's unlock and reports the outcome as one of two events.
 * GetStartUnlock sends the chest id in a get; ParseResult passes on the id found in the reply, not
 * the one sent.
 */
#include "protocol/meta/StartUnlockTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus StartUnlockTask::GetStartUnlock(const Jid& server, const std::string& chestId) {
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("id"), chestId);
    return BuildQuery("get", server, "StartUnlockTask", std::move(query));
}

void StartUnlockTask::ParseResult(const XmlElement&, const XmlElement& query) {
    OnStartUnlockSuccess.Raise(this, GenericEventArgs1<std::string>(
                                         std::string(ProtocolText::ChildText(query, Name("id")))));
}

void StartUnlockTask::FireError(const std::string& text) {
    OnStartUnlockError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
