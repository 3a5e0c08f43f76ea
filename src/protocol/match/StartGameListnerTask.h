#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/GameStartStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the battle's start signal.
class StartGameListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:startinfo";

    explicit StartGameListnerTask(Task* parent);

    TaskEvent<GenericEventArgs1<GameStartStruct>> OnGameStartReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const GameStartStruct& start);
};

}  // namespace mavrel
