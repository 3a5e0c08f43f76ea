#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Starts the unlock timer of one winner slot.
class StartUnlockTask : public MetaRequest<StartUnlockTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:unlockchest", "Error occured  ",
                                    "Task timeout, try after some time."};

    explicit StartUnlockTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetStartUnlock(const Jid& server, const std::string& chestId);

    // The slot id echoed ("" when the reply names none).
    TaskEvent<GenericEventArgs1<std::string>> OnStartUnlockSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnStartUnlockError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
