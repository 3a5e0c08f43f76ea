#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/PlayerInfoData.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the server's wallet and profile pushes; reads only those of type
// set, acknowledges every one.
class PlayerUpdateMoneyListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:updatemoney";

    explicit PlayerUpdateMoneyListenerTask(Task* parent);

    // Acknowledges the push; the listener's step already does so for each.
    void SendResponseToServer(const XmlElement& push) { SendStanza(*MakeIqResult(push)); }

    TaskEvent<GenericEventArgs1<PlayerInfoData>> OnPlayerUpdateMoneyReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
