#include "protocol/meta/GetZolviGameLeaderBoardTask.h"

#include "device/Log.h"
#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus GetZolviGameLeaderBoardTask::GetLeaderBoard(const Jid& server) {
    return BuildQuery("get", server, "GetLeaderBoard", NewQuery());
}

void GetZolviGameLeaderBoardTask::ParseResult(const XmlElement&, const XmlElement& query) {
    static const QName QN_RANK{true, "", "rank"};
    LeaderboardItemInfoList list;
    if (const XmlElement* friends = query.FirstNamed(Name("friend"))) {
        for (const XmlElement* e = friends->FirstNamed(Name("leader")); e;
             e = e->NextNamed(Name("leader"))) {
            Log::Error("friend data Hit >>>");
            LeaderboardItemInfo& row = list.emplace_back();
            if (e->HasAttr(QN_RANK))
                row.Rank = e->Attr(QN_RANK);
            CopyIfPresent(*e, Name("user"), row.JidStr);
            CopyIfPresent(*e, Name("name"), row.Name);
            CopyIfPresent(*e, Name("gender"), row.Gender);
            CopyIfPresent(*e, Name("hash"), row.Hash);
            CopyIfPresent(*e, Name("money"), row.Money);
            CopyIfPresent(*e, Name("gems"), row.Gems);
            CopyIfPresent(*e, Name("trophies"), row.Trophies);
            CopyIfPresent(*e, Name("level"), row.Level);
        }
    }
    Log::Error("leaderBoardList count : >>>" + std::to_string(list.size()));
    FireGetLeaderBoardSuccess(std::move(list));
}

void GetZolviGameLeaderBoardTask::FireGetLeaderBoardSuccess(LeaderboardItemInfoList list) {
    Log::Error("FireGetLeaderBoardSuccess " + std::to_string(list.size()));
    OnGetLeaderBoardSuccess.Raise(this,
                                  GenericEventArgs1<LeaderboardItemInfoList>(std::move(list)));
}

void GetZolviGameLeaderBoardTask::FireGetLeaderBoardError(const std::string& text) {
    OnGetLeaderBoardError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
