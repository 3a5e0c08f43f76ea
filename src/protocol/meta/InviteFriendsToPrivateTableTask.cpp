#include "protocol/meta/InviteFriendsToPrivateTableTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus InviteFriendsToPrivateTableTask::InviteFriend(const std::string& tableId,
                                                               const std::string& frndList) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_id_ = tableId;
    frnd_list_ = frndList;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("friend"), frndList);
    return BuildQuery("set", Jid(tableId), "InviteFriendsToPrivateTableTask", std::move(query));
}

void InviteFriendsToPrivateTableTask::FireInviteFriendsToPrivateTableSuccess() {
    OnInviteFriendsToPrivateTableSuccess.Raise(
        this, GenericEventArgs2<std::string, std::string>(table_id_, frnd_list_));
}

void InviteFriendsToPrivateTableTask::FireInviteFriendsToPrivateTableError(
    const std::string& text) {
    OnInviteFriendsToPrivateTableError.Raise(
        this, GenericEventArgs2<std::string, std::string>(table_id_, text));
}

}  // namespace mavrel
