/*
 * Declares the request that buys character cards with gems, sent by sendPruchaseCharacter and
 * answered through a success or an error event; server refusals and plain error texts both end in
 * FirePlayerSpawnError.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/PurchaseRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Buys one card (or every card left) of a character's offer with gems. Its
// time-out raises only Timeout.
class PurchaseCharacterNotifierTask : public MetaRequest<PurchaseCharacterNotifierTask> {
public:
    // The timeout text is nullopt, so MetaRequestTask::OnTimedOut skips FireError and
    // OnPurchaseCharacterError does not fire.
    static constexpr MetaWire kWire{"prux:iq:purchasecharacter",
                                    "Error occured while purchasing player", std::nullopt};

    explicit PurchaseCharacterNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus sendPruchaseCharacter(const Jid& server,
                                           const ConsumeCharacterProductStruct& cards);

    TaskEvent<GenericEventArgs1<ConsumeCharacterProductStruct>> OnPurchaseCharacterSuccess;
    TaskEvent<GenericEventArgs1<PurchaseCharacterErrorStruct>> OnPurchaseCharacterError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    // Errors that come as plain text carry no hints from a reply, so both flags are false.
    void FireError(const std::string& text) override { FirePlayerSpawnError(text, false, false); }

private:
    void FirePlayerSpawnError(const std::string& text, bool buyGems, bool refreshShop);
};

}  // namespace mavrel
