#include "protocol/match/PlayerLeaveTableTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_TOURNAMENT{true, PlayerLeaveTableTask::kNamespace, "tournament"};
const QName QN_WIN_COUNT{true, PlayerLeaveTableTask::kNamespace, "win_count"};
const QName QN_LOSE_COUNT{true, PlayerLeaveTableTask::kNamespace, "lose_count"};

// One tournament count: absent keeps -1, a text that is not a number gives 0.
void ReadCount(const XmlElement& tournament, const QName& name, const std::string& what,
               std::int32_t& field) {
    const XmlElement* e = tournament.FirstNamed(name);
    Log::Error("[tournament] Tournament" + what + "Ele null " + ProtocolText::FlagText(!e));
    if (e == nullptr)
        return;
    Log::Error("[tournament] Tournament" + what + "Ele tour" + what + "Str " +
               std::string(e->BodyText()));
    field = ProtocolText::LenientInt32(e->BodyText());
}
}  // namespace

XmppReturnStatus PlayerLeaveTableTask::LeaveTable(const std::string& tableId) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return BuildQuery("set", table, "PlayerLeaveTableTask", NewQuery());
}

void PlayerLeaveTableTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    PlayerLeaveStruct left;
    left.tableId = ProtocolText::SenderBare(reply);
    if (const XmlElement* tournament = query.FirstNamed(QN_TOURNAMENT)) {
        left.isTournament = true;
        ReadCount(*tournament, QN_WIN_COUNT, "Win", left.tournamentWinCount);
        ReadCount(*tournament, QN_LOSE_COUNT, "Lose", left.tournamentLoseCount);
    }
    FirePlayerLeaveTableSuccess(left);
}

void PlayerLeaveTableTask::FirePlayerLeaveTableSuccess(const PlayerLeaveStruct& left) {
    FireTaskEvent(this, OnPlayerLeaveTableSuccess, GenericEventArgs1<PlayerLeaveStruct>(left));
}

void PlayerLeaveTableTask::FirePlayerLeaveTableError(const std::string& text) {
    FireTaskEvent(this, OnPlayerLeaveTableError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
