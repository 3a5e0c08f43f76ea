#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>

namespace mavrel {

// Starts the unlock timer of one winner slot.
class StartUnlockTask : public MetaRequestTask {
public:
    static constexpr MetaWire kWire{"prux:iq:unlockchest", "Error occured  ",
                                    "Task timeout, try after some time."};

    explicit StartUnlockTask(Task* parent) : MetaRequestTask(parent, kWire) {}

    XmppReturnStatus GetStartUnlock(const Jid& server, const std::string& chestId);

    // The slot id echoed ("" when the reply names none).
    TaskEvent<GenericEventArgs1<std::string>> OnStartUnlockSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnStartUnlockError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
