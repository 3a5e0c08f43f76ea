#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "records/PlayerTableInfo.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks at which table a friend plays. Its error event carries the friend's
// id instead of a message.
class LeaderboardFriendInfoTask : public MetaRequest<LeaderboardFriendInfoTask> {
public:
    static constexpr MetaWire kWire{"game:iq:playertableinfo", "", "Task timeout!!"};

    explicit LeaderboardFriendInfoTask(Task* parent) : MetaRequest(parent, kWire) {}

    // Sends the node of the address; the result names the address as given.
    XmppReturnStatus getLeaderboardFriendInfo(const std::string& player, const Jid& server);

    TaskEvent<GenericEventArgs1<PlayerTableInfo>> OnGetLeaderboardFriendInfoSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetLeaderboardFriendInfoError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement&) override { FireError(player_); }
    void OnResultWithoutQuery(const XmlElement&) override { FireError(player_); }
    void OnParseFailure() override { FireError(player_); }
    void FireError(const std::string& text) override { FireGetLeaderboardFriendInfoError(text); }

    virtual void FireGetLeaderboardFriendInfoError(const std::string& text);
    virtual void FireGetLeaderboardFriendInfoSuccess(PlayerTableInfo info);

private:
    std::string player_;
};

}  // namespace mavrel
