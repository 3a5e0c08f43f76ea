#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/GameStuffData.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the server's word of a new card master version; answers each push. A settings reply that no
// request claims lands here too.
class GameStuffTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:gamestuff";

    explicit GameStuffTask(Task* parent);

    TaskEvent<GenericEventArgs1<GameStuffInfo>> OnGameStuffReceived;

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void FireDealerMessageReceived(GameStuffInfo info);
};

}  // namespace mavrel
