/*
 * Sends a card purchase and turns the answer into a bought record or an error with two flags.
 * Success values come from the reply, not from the request, and the task stores nothing of its own
 * between the two, so BuildQuery's state check is enough.
 */
#include "protocol/meta/PurchaseCharacterNotifierTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus PurchaseCharacterNotifierTask::sendPruchaseCharacter(
    const Jid& server, const ConsumeCharacterProductStruct& cards) {
    auto query = NewQuery();
    // The empty element is a flag: ParseResult looks for the same name and tests only its
    // presence.
    if (cards.isAllCards)
        ProtocolText::AddTextChild(*query, Name("all_char"), "");
    ProtocolText::AddTextChild(*query, Name("id"), cards.id_);
    return BuildQuery("set", server, "PurchaseCharacterNotifierTask", std::move(query));
}

void PurchaseCharacterNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    ConsumeCharacterProductStruct bought;
    bought.id_ = ProtocolText::ChildText(query, Name("id"));
    bought.isAllCards = ProtocolText::HasChild(query, Name("all_char"));
    bought.gemsLong = BalanceIfPresent(query, Name("gems"));
    bought.current_Xp = ProtocolText::LenientInt32(ProtocolText::ChildText(query, Name("xp")));
    OnPurchaseCharacterSuccess.Raise(
        this, GenericEventArgs1<ConsumeCharacterProductStruct>(std::move(bought)));
}

void PurchaseCharacterNotifierTask::OnErrorReply(const XmlElement& reply) {
    // The flags come from children of the query inside the error reply; without a query both are
    // false.
    FirePlayerSpawnError(ErrorText(reply), QueryHas(reply, "buygems"),
                         QueryHas(reply, "refresh_shop"));
}

void PurchaseCharacterNotifierTask::FirePlayerSpawnError(const std::string& text, bool buyGems,
                                                         bool refreshShop) {
    OnPurchaseCharacterError.Raise(
        this, GenericEventArgs1<PurchaseCharacterErrorStruct>({text, buyGems, refreshShop}));
}

}  // namespace mavrel
