#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// (table id, sender, name, boot value, withdrawn)
using FriendInvitationArgs =
    GenericEventArgs5<std::string, std::string, std::string, std::string, bool>;

// Takes invitations to a friend's table and their withdrawals. Every push is
// acknowledged; only a set raises.
class FriendInvitationListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:invitation";

    explicit FriendInvitationListenerTask(Task* parent);

    TaskEvent<FriendInvitationArgs> OnFriendInvitationReceived;

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void FireFriendInvitationReceived(FriendInvitationArgs args);
};

}  // namespace mavrel
