#include "protocol/match/JoinPublicTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_TABLEID{true, JoinPublicTableTask::kNamespace, "tableid"};
const QName QN_TOURNAMENT{true, JoinPublicTableTask::kNamespace, "tournament"};
const QName QN_DECK{true, JoinPublicTableTask::kNamespace, "deck_ele"};
const QName QN_PLATFORM{true, JoinPublicTableTask::kNamespace, "platform"};
const QName QN_VARIATION{true, JoinPublicTableTask::kNamespace, "variation"};
}  // namespace

XmppReturnStatus JoinPublicTableTask::JoinPublicTable(const Jid& server,
                                                      const std::string& platform,
                                                      const TableData& tableData) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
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
    return BuildQuery("set", server, "JoinPublicTableTask", std::move(query));
}

void JoinPublicTableTask::OnErrorReply(const XmlElement& reply) {
    const bool convertGems = QueryHas(reply, "convertgems");
    const bool showVideo = QueryHas(reply, "showvideo");
    Log::Errorf(
        "Inside JoinTable Error Case : showBuyChipsAlert : {} showVideoAds : {} "
        "isTournament {}",
        ProtocolText::FlagText(convertGems), ProtocolText::FlagText(showVideo),
        ProtocolText::FlagText(QueryHas(reply, "tournament")));
    FireJoinPublicTableError(ErrorText(reply), convertGems, showVideo);
}

void JoinPublicTableTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    FireJoinPublicTableSuccess(ProtocolText::SenderBare(reply));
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
