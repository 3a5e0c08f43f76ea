#include "protocol/meta/LeaderboardFriendInfoTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus LeaderboardFriendInfoTask::getLeaderboardFriendInfo(const std::string& player,
                                                                     const Jid& server) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    player_ = player;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("player"), Jid(player).Node());
    return BuildQuery("get", server, "LeaderboardFriendInfoTask", std::move(query));
}

void LeaderboardFriendInfoTask::ParseResult(const XmlElement&, const XmlElement& query) {
    PlayerTableInfo info;
    info.m_join = ProtocolText::HasChild(query, Name("join"));
    CopyIfPresent(query, Name("tableid"), info.m_tableId);
    CopyIfPresent(query, Name("tabletype"), info.m_TableType);
    CopyIfPresent(query, Name("bootvalue"), info.m_bootValue);
    CopyIfPresent(query, Name("text"), info.m_message);
    info.m_player = player_;
    FireGetLeaderboardFriendInfoSuccess(std::move(info));
}

void LeaderboardFriendInfoTask::FireGetLeaderboardFriendInfoError(const std::string& text) {
    OnGetLeaderboardFriendInfoError.Raise(this, GenericEventArgs1<std::string>(text));
}

void LeaderboardFriendInfoTask::FireGetLeaderboardFriendInfoSuccess(PlayerTableInfo info) {
    OnGetLeaderboardFriendInfoSuccess.Raise(this,
                                            GenericEventArgs1<PlayerTableInfo>(std::move(info)));
}

}  // namespace mavrel
