#pragma once

#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <optional>
#include <string>

namespace mavrel {

// Fetches the store's catalogue. One event for both outcomes.
class GetInAppProductListTask : public MetaRequest<GetInAppProductListTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:productlist", "", ""};

    explicit GetInAppProductListTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus getProductList(const Jid& server, const std::string& platform);

    // The catalogue, or none after an error or a time-out.
    TaskEvent<GenericEventArgs1<std::optional<InAppProductStruct>>> OnGetInAppProductList;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
