#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the answers to the player's own invitations. Nothing in the client
// starts it.
class ReplyOfInvitationListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:invitationreply";

    explicit ReplyOfInvitationListenerTask(Task* parent);

    // (table, friend, accepted)
    TaskEvent<GenericEventArgs3<std::string, std::string, bool>> OnReplyOfInvitationReceived;

protected:
    void ParsePush(const XmlElement& push) override { ParseResponse(push); }
    virtual void ParseResponse(const XmlElement& push);
};

}  // namespace mavrel
