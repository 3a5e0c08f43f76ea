#include "protocol/match/GameChatActionsTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = GameChatActionsTask::kNamespace;
const QName QN_PLAYERID{true, kNs, "playerid"};
const QName QN_BLOCK{true, kNs, "block"};
const QName QN_UNBLOCK{true, kNs, "unblock"};
}  // namespace

XmppReturnStatus GameChatActionsTask::PerformAction(const std::string& tableId,
                                                    const std::string& playerId,
                                                    const std::string& action) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_ = table.BareJid().Str();
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_PLAYERID, playerId);
    if (action == "block")
        ProtocolText::AddTextChild(*query, QN_BLOCK, "");
    else if (action == "unblock")
        ProtocolText::AddTextChild(*query, QN_UNBLOCK, "");
    return BuildQuery("set", table, "GameChatActionsTask", std::move(query));
}

void GameChatActionsTask::OnErrorReply(const XmlElement& reply) {
    FireChatActionError(ProtocolText::SenderBare(reply), "");
}

void GameChatActionsTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    GameChatActionStruct done;
    done.m_tableId = ProtocolText::SenderBare(reply);
    done.m_playerId = ProtocolText::ChildText(query, QN_PLAYERID);
    if (ProtocolText::HasChild(query, QN_BLOCK))
        done.m_action = "block";
    if (ProtocolText::HasChild(query, QN_UNBLOCK))
        done.m_action = "unblock";
    FireChatActionSuccess(done);
}

void GameChatActionsTask::FireChatActionError(const std::string& table, const std::string& error) {
    GameChatActionStruct failed;
    failed.m_tableId = table;
    failed.m_error = error;
    FireTaskEvent(this, OnChatActionError, GenericEventArgs1<GameChatActionStruct>(failed));
}

void GameChatActionsTask::FireChatActionSuccess(const GameChatActionStruct& done) {
    FireTaskEvent(this, OnChatActionSuccess, GenericEventArgs1<GameChatActionStruct>(done));
}

}  // namespace mavrel
