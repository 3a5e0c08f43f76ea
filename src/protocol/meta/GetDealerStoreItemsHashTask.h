/*
 * Declares a request task that asks one server for one hash. The answer is delivered through the
 * success or the error event, so handlers belong on both before getDealerStoreItemsHash is called.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the version hash of the dealer store.
class GetDealerStoreItemsHashTask : public MetaRequest<GetDealerStoreItemsHashTask> {
public:
    static constexpr MetaWire kWire{"game:iq:dealershash",
                                    "Error in retrieving dealer store hash!!", "Task timeout!!"};

    explicit GetDealerStoreItemsHashTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus getDealerStoreItemsHash(const std::string& server);

    TaskEvent<GenericEventArgs1<std::string>> OnDealerStoreHashSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnDealerStoreHashError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // The content of the error reply is ignored; it takes the same path as a reply that fails to
    // parse.
    void OnErrorReply(const XmlElement&) override { OnParseFailure(); }
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
