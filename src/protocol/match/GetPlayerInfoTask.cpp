#include "protocol/match/GetPlayerInfoTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = GetPlayerInfoTask::kNamespace;
const QName QN_PLAYER{true, kNs, "player"};
const QName QN_MONEY{true, kNs, "money"};
const QName QN_WINS{true, kNs, "wins"};
const QName QN_TOTALGAMES{true, kNs, "totalgames"};
const QName QN_MONEYDIFF{true, kNs, "moneydiff"};
const QName QN_BLOCKED{true, kNs, "blocked"};
const QName QN_UNBLOCKED{true, kNs, "unblocked"};
const QName QN_ACHIEVEMENT{true, kNs, "achievement"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_IMAGEURL{true, kNs, "imageurl"};
const QName QN_DESCRIPTION{true, kNs, "description"};

void TextIfPresent(const XmlElement& q, const QName& name, std::string& field) {
    if (const XmlElement* e = q.FirstNamed(name))
        field = e->BodyText();
}
}  // namespace

XmppReturnStatus GetPlayerInfoTask::GetPlayerInfo(const Jid& table, const std::string& player) {
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_ = table;
    player_ = player;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_PLAYER, player);
    return BuildQuery("set", table, "GetPlayerInfoTask", std::move(query));
}

void GetPlayerInfoTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    GetPlayerInfoTaskData info;
    info.tableId = Jid(ProtocolText::SenderBare(reply));
    info.player = player_;
    TextIfPresent(query, QN_MONEY, info.money);
    TextIfPresent(query, QN_WINS, info.wins);
    TextIfPresent(query, QN_TOTALGAMES, info.totalGames);
    TextIfPresent(query, QN_MONEYDIFF, info.moneydiff);
    if (ProtocolText::HasChild(query, QN_BLOCKED))
        info.chatBlockStatus = "blocked";
    if (ProtocolText::HasChild(query, QN_UNBLOCKED))
        info.chatBlockStatus = "unblocked";
    for (const XmlElement* a = query.FirstNamed(QN_ACHIEVEMENT); a;
         a = a->NextNamed(QN_ACHIEVEMENT)) {
        Achievement achievement;
        TextIfPresent(*a, QN_NAME, achievement.aName);
        TextIfPresent(*a, QN_IMAGEURL, achievement.aUrl);
        TextIfPresent(*a, QN_DESCRIPTION, achievement.aDescription);
        if (!info.achievements)
            info.achievements.emplace();
        info.achievements->push_back(std::move(achievement));
    }
    SignalGetPlayerInfoSuccess(info);
}

void GetPlayerInfoTask::SignalGetPlayerInfoSuccess(const GetPlayerInfoTaskData& info) {
    FireTaskEvent(this, OnPlayerInfoSuccess, GenericEventArgs1<GetPlayerInfoTaskData>(info));
}

void GetPlayerInfoTask::SignalGetPlayerInfoError() {
    GetPlayerInfoTaskData info;
    info.tableId = table_;
    info.player = player_;
    FireTaskEvent(this, OnPlayerInfoError, GenericEventArgs1<GetPlayerInfoTaskData>(info));
}

}  // namespace mavrel
