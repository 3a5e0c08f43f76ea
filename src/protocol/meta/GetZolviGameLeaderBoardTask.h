#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "records/LeaderboardItemInfo.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the friends leaderboard.
class GetZolviGameLeaderBoardTask : public MetaRequest<GetZolviGameLeaderBoardTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:leaderboard",
                                    "Error occured while retrieving leaderboard",
                                    "Task timeout, try after some time."};

    explicit GetZolviGameLeaderBoardTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetLeaderBoard(const Jid& server);

    TaskEvent<GenericEventArgs1<LeaderboardItemInfoList>> OnGetLeaderBoardSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetLeaderBoardError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FireGetLeaderBoardError(text); }

    virtual void FireGetLeaderBoardSuccess(LeaderboardItemInfoList list);
    virtual void FireGetLeaderBoardError(const std::string& text);
};

}  // namespace mavrel
