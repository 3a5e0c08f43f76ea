/*
 * Declares the request task for the dealer catalogue. Its one piece of state is the caller's hash,
 * which has to last from the call until the success event.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/StoreRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Fetches the dealer store's catalogue; the hash it was asked for comes back
// in it, unsent.
class GetDealerStoreItemsTask : public MetaRequest<GetDealerStoreItemsTask> {
public:
    static constexpr MetaWire kWire{"game:iq:dealersitems", "Dealer store retrieve error!!",
                                    "Task timeout!!"};

    explicit GetDealerStoreItemsTask(Task* parent) : MetaRequest(parent, kWire) {}

    // Returns XMPP_RETURN_BADSTATE when CanBuild() is false, and then keeps the hash of the
    // earlier call.
    XmppReturnStatus getDealerStoreItems(const std::string& server, const std::string& dealerHash);

    TaskEvent<GenericEventArgs1<GameDealerStoreStruct>> OnDealerStoreItemsRetrieveSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnDealerStoreItemsRetrieveError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // An error reply is treated like an unparsable one, whatever it contains.
    void OnErrorReply(const XmlElement&) override { OnParseFailure(); }
    void FireError(const std::string& text) override;

private:
    // Written by getDealerStoreItems and read by ParseResult.
    std::string dealerHash_;
};

}  // namespace mavrel
