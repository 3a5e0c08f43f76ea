/*
 * Buys a coins pack with gems and reports success and failure in the same record type, filled to
 * different degrees. ParseResult sets the id and the balances, OnErrorReply the error text and
 * what the query tells, and FireError the text alone.
 */
#include "protocol/meta/ConvertGemsToCoinsNotifierTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus ConvertGemsToCoinsNotifierTask::sendPruchaseCoin(
    const Jid& server, const PurchaseCoinFromGemsStruct& pack) {
    auto query = NewQuery();
    // Only the id is sent; the other fields of the pack have no effect on the request.
    ProtocolText::AddTextChild(*query, Name("id"), pack.id_);
    return BuildQuery("set", server, "ConvertGemsToCoinsNotifierTask", std::move(query));
}

void ConvertGemsToCoinsNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    PurchaseCoinFromGemsStruct bought;
    bought.id_ = ProtocolText::ChildText(query, Name("id"));
    bought.gemsLong = BalanceIfPresent(query, Name("gems"));
    bought.coinLong = BalanceIfPresent(query, Name("money"));
    OnPurchaseCoinSuccess.Raise(this,
                                GenericEventArgs1<PurchaseCoinFromGemsStruct>(std::move(bought)));
}

void ConvertGemsToCoinsNotifierTask::OnErrorReply(const XmlElement& reply) {
    PurchaseCoinFromGemsStruct refused;
    refused.error = ErrorText(reply);
    // Without a query the error event is still raised, with id_ and buygems at their defaults.
    if (const XmlElement* query = reply.FirstNamed(Name("query"))) {
        refused.id_ = ProtocolText::ChildText(*query, Name("id"));
        // The presence of the element decides, not its text: a buygems holding "0" still gives
        // true.
        refused.buygems = ProtocolText::HasChild(*query, Name("buygems"));
    }
    OnPurchaseCoinError.Raise(this,
                              GenericEventArgs1<PurchaseCoinFromGemsStruct>(std::move(refused)));
}

void ConvertGemsToCoinsNotifierTask::FireError(const std::string& text) {
    PurchaseCoinFromGemsStruct failed;
    failed.error = text;
    OnPurchaseCoinError.Raise(this, GenericEventArgs1<PurchaseCoinFromGemsStruct>(failed));
}

}  // namespace mavrel
