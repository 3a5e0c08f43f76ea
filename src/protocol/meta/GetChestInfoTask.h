/*
 * Declares the chest request: GetChestInfo sends it, and the reply comes back as one record or as
 * an error text.
 */
#pragma once

#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Reads the player's chest slots.
class GetChestInfoTask : public MetaRequest<GetChestInfoTask> {
public:
    // The element names used for parsing are built from this namespace too, so a change here also
    // changes which children are recognised.
    static constexpr MetaWire kWire{"prux:iq:chest:info", "Error occured  ",
                                    "Task timeout, try after some time."};

    explicit GetChestInfoTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetChestInfo(const Jid& server);

    TaskEvent<GenericEventArgs1<ChestInfoTaskData>> OnChestInfoSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnChestInfoError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
