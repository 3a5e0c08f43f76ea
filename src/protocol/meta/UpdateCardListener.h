#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/UpgradeCardInfoStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Started with the other listeners at login, but the server's card-upgrade
// pushes are left to the stack: it takes no stanza, so its event is never
// raised.
class UpdateCardListener : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:update:card";

    explicit UpdateCardListener(Task* parent);

    bool HandleStanza(const XmlElement&) override { return false; }

    TaskEvent<GenericEventArgs1<UpgradeCardInfoStruct>> OnUpgradeCardReceived;

protected:
    void ParsePush(const XmlElement&) override {}
};

}  // namespace mavrel
