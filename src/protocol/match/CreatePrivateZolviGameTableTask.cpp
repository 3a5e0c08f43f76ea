#include "protocol/match/CreatePrivateZolviGameTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = CreatePrivateZolviGameTableTask::kNamespace;
const QName QN_CHALLENGEPLAYER{true, kNs, "challengeplayer"};
const QName QN_DECK{true, kNs, "deck_ele"};
const QName QN_PLATFORM{true, kNs, "platform"};
const QName QN_BOOTVALUE{true, kNs, "bootvalue"};
const QName QN_TABLEID{true, kNs, "tableid"};
const QName QN_MONEY{true, kNs, "money"};
const QName QN_MAXPLAYERS{true, kNs, "maxplayers"};
const QName QN_INDEX{true, kNs, "index"};
const QName QN_NOLIMIT{true, kNs, "nolimit"};
const QName QN_FAST{true, kNs, "fast"};

// Copies the child's text when the child is there.
void ReadText(const XmlElement& query, const QName& name, std::string& field) {
    if (const XmlElement* e = query.FirstNamed(name))
        field = e->BodyText();
}
}  // namespace

XmppReturnStatus CreatePrivateZolviGameTableTask::CreatePrivateZolviGameTable(
    const TableData& tableData, const Jid& server, const std::string& platform,
    const std::string&) {
    Log::Error("1 CreatePrivateZolviGameTable " + Task::GetStateName(GetState()));
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    Log::Error("2 CreatePrivateZolviGameTable : tableData.playerId : " + tableData.playerId);
    auto query = NewQuery();
    if (!tableData.playerId.empty())
        ProtocolText::AddTextChild(*query, QN_CHALLENGEPLAYER, tableData.playerId);
    if (!tableData.defaultCharStr.empty())
        ProtocolText::AddTextChild(*query, QN_DECK, tableData.defaultCharStr);
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    Log::Error("4 CreatePrivateZolviGameTable ");
    const XmppReturnStatus built =
        BuildQuery("set", server, "CreatePrivateZolviGameTableTask", std::move(query));
    Log::Error("5 CreatePrivateZolviGameTable ");
    return built;
}

void CreatePrivateZolviGameTableTask::OnErrorReply(const XmlElement& reply) {
    FireCreatePrivateZolviGameTableError(ErrorText(reply), QueryHas(reply, "convertgems"),
                                         QueryHas(reply, "showvideo"));
}

void CreatePrivateZolviGameTableTask::ParseResult(const XmlElement& reply,
                                                  const XmlElement& query) {
    TableData table;
    table.tableId_ = ProtocolText::SenderBare(reply);
    ReadText(query, QN_BOOTVALUE, table.bootValue_);
    ReadText(query, QN_TABLEID, table.tableId_);
    ReadText(query, QN_MONEY, table.playerMoney_);
    ReadText(query, QN_MAXPLAYERS, table.maxPlayers_);
    // An index that is not a whole number makes the reply unreadable.
    if (const XmlElement* index = query.FirstNamed(QN_INDEX))
        table.index_ = ProtocolText::StrictInt32(index->BodyText());
    table.noLimitTable_ = ProtocolText::HasChild(query, QN_NOLIMIT);
    table.fast_ = ProtocolText::HasChild(query, QN_FAST);
    ReadText(query, QN_CHALLENGEPLAYER, table.playerId);
    FireCreatePrivateZolviGameTableSuccess(table);
}

void CreatePrivateZolviGameTableTask::FireCreatePrivateZolviGameTableError(const std::string& text,
                                                                           bool convertGems,
                                                                           bool showVideo) {
    FireTaskEvent(this, onCreatePriveteTableError,
                  GenericEventArgs3<std::string, bool, bool>(text, convertGems, showVideo));
}

void CreatePrivateZolviGameTableTask::FireCreatePrivateZolviGameTableSuccess(
    const TableData& table) {
    FireTaskEvent(this, onCreatePriveteTableSuccess, GenericEventArgs1<TableData>(table));
}

}  // namespace mavrel
