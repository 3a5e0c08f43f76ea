#pragma once

#include "protocol/meta/GiftStoreRecords.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Fetches the gift catalogue; the hash it was asked for stays with the task
// and comes back with the catalogue.
class GetGiftStoreItemsTask : public MetaRequest<GetGiftStoreItemsTask> {
public:
    static constexpr MetaWire kWire{"game:iq:giftitems", "", ""};

    explicit GetGiftStoreItemsTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus getGiftsStoreItems(const Jid& server, const std::string& giftsHash);

    // (the catalogue, the hash asked for)
    TaskEvent<GenericEventArgs2<VirtualGiftsStore, std::string>> OnGetGiftsItemsSuccess;
    TaskEvent<EventArgs> OnGetGiftsItemsError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement&) override { fireGetGiftsHashErrorEvent(); }
    void FireError(const std::string&) override { fireGetGiftsHashErrorEvent(); }

    virtual void fireGetGiftsItemsSuccessEvent(VirtualGiftsStore store);
    virtual void fireGetGiftsHashErrorEvent();

private:
    std::string giftsHash_;
};

}  // namespace mavrel
