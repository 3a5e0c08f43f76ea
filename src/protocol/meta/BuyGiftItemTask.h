#pragma once

#include "protocol/meta/GiftStoreRecords.h"
#include "protocol/meta/MetaRequestTask.h"

namespace mavrel {

// Buys a gift for players at a table. Its reply raises nothing, nor does a
// time-out: the purchase is confirmed by the server's push.
class BuyGiftItemTask : public MetaRequest<BuyGiftItemTask> {
public:
    static constexpr MetaWire kWire{"game:iq:giftbuy", "", std::nullopt};

    explicit BuyGiftItemTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE without a record or a server address. The recipients are
    // taken out of the record as they are sent.
    XmppReturnStatus BuyGiftItem(const Jid& server, SendGiftInfo* sendGiftInfo);

protected:
    void ParseReply(const XmlElement&) override {}
    void OnParseFailure() override {}

    virtual void fireBuyGiftSuccessEvent() {}
    virtual void fireBuyGiftErrorEvent() {}
};

}  // namespace mavrel
