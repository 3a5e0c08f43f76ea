#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/FriendInfo.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>
#include <vector>

namespace mavrel {

// Takes the server's friend-list pushes (one or more batches, the last with
// an end mark) and acknowledges each at once.
class FriendsInfoTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "zolvi:game:contacts";

    explicit FriendsInfoTask(Task* parent);

    // (friends of this batch, true for the last batch)
    TaskEvent<GenericEventArgs2<std::vector<FriendInfo>, bool>> FriendsList;

protected:
    void ParsePush(const XmlElement& push) override { ParseFriendList(push); }

    virtual void ParseFriendList(const XmlElement& push);
    virtual void SignalFriendsList(std::vector<FriendInfo> friends, bool last);
};

}  // namespace mavrel
