#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/meta/AchievementRecords.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>
#include <vector>

namespace mavrel {

// Takes the server's completed-achievement pushes; reads only those of type
// set, acknowledges every one.
class AchievementDoneListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:compachieve";

    explicit AchievementDoneListenerTask(Task* parent);

    // Acknowledges the push; the listener's step already does so for each.
    void SendResponseToServer(const XmlElement& push) { SendStanza(*MakeIqResult(push)); }

    TaskEvent<GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>>
        OnPlayerAchievementCompReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
