#include "protocol/match/GemPurchaseTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

GemPurchaseTask::GemPurchaseTask(Task* parent, std::string_view ns, std::string_view idPrefix,
                                 std::atomic<int>& counter)
    : MatchRequestTask(parent),
      query_(true, ns, "query"),
      diamond_(true, ns, "diamond"),
      error_(true, ns, "error"),
      idPrefix_(idPrefix),
      counter_(counter) {}

XmppReturnStatus GemPurchaseTask::sendBuySpell(const Jid& server, std::int32_t gems) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = ProtocolText::MakeQuery(query_);
    ProtocolText::AddTextChild(*query, diamond_, std::to_string(gems));
    return Build("set", server, NextId(idPrefix_, counter_), std::move(query));
}

void GemPurchaseTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FirePlayerSpawnError(ErrorText(reply, error_, kDefaultError));
        return;
    }
    const XmlElement* query = reply.FirstNamed(query_);
    if (query == nullptr)
        return;
    FirePlayerSpawnSuccess(ProtocolText::LenientInt32(ProtocolText::ChildText(*query, diamond_)));
}

}  // namespace mavrel
