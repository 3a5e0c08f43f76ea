#include "protocol/match/JoinPublicTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, JoinPublicTableTask::kNamespace, "query"};
const QName QN_TABLEID{true, JoinPublicTableTask::kNamespace, "tableid"};
const QName QN_TOURNAMENT{true, JoinPublicTableTask::kNamespace, "tournament"};
const QName QN_DECK{true, JoinPublicTableTask::kNamespace, "deck_ele"};
const QName QN_PLATFORM{true, JoinPublicTableTask::kNamespace, "platform"};
const QName QN_VARIATION{true, JoinPublicTableTask::kNamespace, "variation"};
const QName QN_CONVERTGEMS{true, JoinPublicTableTask::kNamespace, "convertgems"};
const QName QN_SHOWVIDEO{true, JoinPublicTableTask::kNamespace, "showvideo"};
const QName QN_ERROR{true, JoinPublicTableTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus JoinPublicTableTask::JoinPublicTable(const Jid& server,
                                                      const std::string& platform,
                                                      const TableData& tableData) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    if (!tableData.tableId_.empty()) {
        auto table = std::make_unique<XmlElement>(QN_TABLEID, true);
        table->AddText(tableData.tableId_);
        query->AddElement(std::move(table));
    }
    if (tableData.isTournament)
        query->AddElement(std::make_unique<XmlElement>(QN_TOURNAMENT));
    if (!tableData.defaultCharStr.empty())
        ProtocolText::AddTextChild(*query, QN_DECK, tableData.defaultCharStr);
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    query->AddElement(std::make_unique<XmlElement>(QN_VARIATION));
    return Build("set", server, NextId("JoinPublicTableTask", next_id), std::move(query));
}

void JoinPublicTableTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    if (ProtocolText::IsResult(reply)) {
        if (query != nullptr)
            FireJoinPublicTableSuccess(ProtocolText::SenderBare(reply));
        return;
    }
    const bool convertGems = query != nullptr && ProtocolText::HasChild(*query, QN_CONVERTGEMS);
    const bool showVideo = query != nullptr && ProtocolText::HasChild(*query, QN_SHOWVIDEO);
    const bool tournament = query != nullptr && ProtocolText::HasChild(*query, QN_TOURNAMENT);
    Log::Errorf(
        "Inside JoinTable Error Case : showBuyChipsAlert : {} showVideoAds : {} "
        "isTournament {}",
        ProtocolText::FlagText(convertGems), ProtocolText::FlagText(showVideo),
        ProtocolText::FlagText(tournament));
    FireJoinPublicTableError(ErrorText(reply, QN_ERROR, ""), convertGems, showVideo);
}

void JoinPublicTableTask::FireJoinPublicTableSuccess(const std::string& tableId) {
    Log::Error("FireJoinPublicTableSuccess " + tableId);
    FireTaskEvent(this, OnJoinSuccess, GenericEventArgs1<std::string>(tableId));
}

void JoinPublicTableTask::FireJoinPublicTableError(const std::string& text, bool convertGems,
                                                   bool showVideo) {
    FireTaskEvent(this, OnJoinError,
                  GenericEventArgs3<std::string, bool, bool>(text, convertGems, showVideo));
}

}  // namespace mavrel
