#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the server's word that the leaderboard changed; acknowledges every
// push.
class RefreshLeaderBoardListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:updatelb";

    explicit RefreshLeaderBoardListenerTask(Task* parent);

    // (always true)
    TaskEvent<GenericEventArgs1<bool>> OnUpdateLeaderBoardReceived;

protected:
    void ParsePush(const XmlElement&) override { FireUpdateLeaderBoardReceived(); }

    virtual void FireUpdateLeaderBoardReceived();
};

}  // namespace mavrel
