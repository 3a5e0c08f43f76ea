#include "protocol/match/GemPurchaseTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

GemPurchaseTask::GemPurchaseTask(Task* parent, std::string_view ns, std::string_view idPrefix,
                                 std::atomic<int>& counter)
    : MatchRequestTask(parent, RequestWire{ns, kDefaultError, kMatchTimeoutText}),
      diamond_(true, ns, "diamond"),
      idPrefix_(idPrefix),
      counter_(counter) {}

XmppReturnStatus GemPurchaseTask::sendBuySpell(const Jid& server, std::int32_t gems) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, diamond_, std::to_string(gems));
    return BuildQuery("set", server, idPrefix_, counter_, std::move(query));
}

void GemPurchaseTask::ParseResult(const XmlElement&, const XmlElement& query) {
    FirePlayerSpawnSuccess(ProtocolText::LenientInt32(ProtocolText::ChildText(query, diamond_)));
}

}  // namespace mavrel
