/*
 * Declares the request task that exchanges gems for coins. sendPruchaseCoin starts the exchange,
 * and the protected overrides turn the answer into one of two events that share a record type.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/PurchaseRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Turns gems into a coins pack of the catalogue. Its time-out raises only
// Timeout.
class ConvertGemsToCoinsNotifierTask : public MetaRequest<ConvertGemsToCoinsNotifierTask> {
public:
    // The nullopt takes the place where ClaimAchievementNotifierTask has its time-out text.
    static constexpr MetaWire kWire{"prux:iq:purchasecoin", "Error occured while converting gems",
                                    std::nullopt};

    explicit ConvertGemsToCoinsNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus sendPruchaseCoin(const Jid& server, const PurchaseCoinFromGemsStruct& pack);

    TaskEvent<GenericEventArgs1<PurchaseCoinFromGemsStruct>> OnPurchaseCoinSuccess;
    // The record carries an error text; id_ and buygems are filled only from an error reply that
    // has a query, so handlers must not count on them.
    TaskEvent<GenericEventArgs1<PurchaseCoinFromGemsStruct>> OnPurchaseCoinError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
