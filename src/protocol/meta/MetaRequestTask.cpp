/*
 * Builds the query and request stanza for meta-game tasks and sorts the reply into one of three
 * hooks: error reply, result without a query, or result with one. A derived task fills the element
 * from NewQuery, hands it to BuildQuery, and later gets the answer through ParseResult or an error
 * hook.
 */
#include "protocol/meta/MetaRequestTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

MetaRequestTask::MetaRequestTask(Task* parent, const MetaWire& wire, ParseWhen when)
    : ProtocolRequestTask(parent, when, kTimeoutSeconds), wire_(wire) {}

std::unique_ptr<XmlElement> MetaRequestTask::NewQuery() const {
    return ProtocolText::MakeQuery(Name("query"));
}

XmppReturnStatus MetaRequestTask::BuildQuery(std::string_view type, const Jid& to,
                                             std::string_view prefix, std::atomic<int>& counter,
                                             std::unique_ptr<XmlElement> query) {
    // Checked before NextId, so a refused build uses up no id from the counter.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build(type, to, NextId(prefix, counter), std::move(query));
}

void MetaRequestTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        OnErrorReply(reply);
        return;
    }
    const XmlElement* query = reply.FirstNamed(Name("query"));
    if (query == nullptr) {
        OnResultWithoutQuery();
        return;
    }
    ParseResult(reply, *query);
}

std::string MetaRequestTask::ErrorText(const XmlElement& reply) const {
    return ProtocolRequestTask::ErrorText(reply, Name("error"), wire_.defaultError);
}

bool MetaRequestTask::QueryHas(const XmlElement& reply, std::string_view local) const {
    const XmlElement* query = reply.FirstNamed(Name("query"));
    return query != nullptr && query->FirstNamed(Name(local)) != nullptr;
}

void MetaRequestTask::OnTimedOut() {
    // No timeout text means no error event: a wire with nullopt here stays silent, while an empty
    // string would still fire.
    if (wire_.timeoutError)
        FireError(std::string(*wire_.timeoutError));
}

}  // namespace mavrel
