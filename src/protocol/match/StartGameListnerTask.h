#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/GameStartStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the battle's start signal.
class StartGameListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:startinfo";

    explicit StartGameListnerTask(Task* parent);

    // With the bare address of the table that sent the push.
    TaskEvent<GenericEventArgs2<GameStartStruct, Jid>> OnGameStartReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const GameStartStruct& start, const Jid& table);
};

}  // namespace mavrel
