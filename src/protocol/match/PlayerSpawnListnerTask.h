#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/PlayerSpawnInfo.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the table's broadcast of a deploy, the player's own or the
// opponent's: the unit and the tick at which it enters the battle, with the
// bare address of the table that sent it.
class PlayerSpawnListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:spawn:character";

    explicit PlayerSpawnListnerTask(Task* parent);

    TaskEvent<GenericEventArgs2<PlayerSpawnInfo, Jid>> OnPlayerSpawnReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const PlayerSpawnInfo& spawned, const Jid& table);
};

}  // namespace mavrel
