#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Invites friends to the player's private table; the request goes to the
// table itself. Both events give back the table and friends it was asked for.
class InviteFriendsToPrivateTableTask : public MetaRequest<InviteFriendsToPrivateTableTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:invitefriend", "Error occured while syncing game", ""};

    explicit InviteFriendsToPrivateTableTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus InviteFriend(const std::string& tableId, const std::string& frndList);

    // (table id, friend list)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnInviteFriendsToPrivateTableSuccess;
    // (table id, text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnInviteFriendsToPrivateTableError;

protected:
    void ParseResult(const XmlElement&, const XmlElement&) override {
        FireInviteFriendsToPrivateTableSuccess();
    }
    void FireError(const std::string& text) override { FireInviteFriendsToPrivateTableError(text); }

    virtual void FireInviteFriendsToPrivateTableSuccess();
    virtual void FireInviteFriendsToPrivateTableError(const std::string& text);

private:
    std::string table_id_;
    std::string frnd_list_;
};

}  // namespace mavrel
