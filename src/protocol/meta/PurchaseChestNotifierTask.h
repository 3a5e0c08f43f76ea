#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "protocol/meta/PurchaseRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Buys a chest of the catalogue with gems; the chest is opened at once, so a
// success is followed by its contents. Its time-out raises only Timeout.
class PurchaseChestNotifierTask : public MetaRequest<PurchaseChestNotifierTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:purchasechest", "Error occured while purchasing chest",
                                    std::nullopt};

    explicit PurchaseChestNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus sendPruchaseChest(const Jid& server, const ConsumeChestProductStruct& chest);

    TaskEvent<GenericEventArgs1<ConsumeChestProductStruct>> OnPurchaseChestSuccess;
    // (text, the player lacks gems)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnPurchaseChestError;
    TaskEvent<GenericEventArgs1<OpenChestTaskData>> OnOpenChestSuccess;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
