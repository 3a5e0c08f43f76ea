#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/meta/ArenaRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the server's notice that the player moved to another arena; pushes
// of type get or set are read and answered.
class ArenaChangedListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:arena:changed";

    explicit ArenaChangedListnerTask(Task* parent);

    // Acknowledges the push; the listener's step already does so for each.
    void SendResponseToServer(const XmlElement& push) { SendStanza(*MakeIqResult(push)); }

    TaskEvent<GenericEventArgs1<ArenaChangedStruct>> OnPlayerArenaChangedReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
