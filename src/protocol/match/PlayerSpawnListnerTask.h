#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/PlayerSpawnInfo.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the table's broadcast of a deploy, the player's own or the
// opponent's: the unit and the tick at which it enters the battle.
class PlayerSpawnListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:spawn:character";

    explicit PlayerSpawnListnerTask(Task* parent);

    TaskEvent<GenericEventArgs1<PlayerSpawnInfo>> OnPlayerSpawnReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const PlayerSpawnInfo& spawned);
};

}  // namespace mavrel
