#include "protocol/meta/GetTournamentTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

#include <exception>

namespace mavrel {

namespace {
QName Name(std::string_view local) {
    return QName(true, GetTournamentTask::kNamespace, local);
}
const QName QN_QUERY = Name("query");
const QName QN_ERROR = Name("error");
const QName QN_TOURNAMENT = Name("tournament");
const QName QN_NAME = Name("name");
const QName QN_ID = Name("id");
const QName QN_START_TIME = Name("start_time");
const QName QN_END_TIME = Name("end_time");
const QName QN_JOIN_FEE = Name("join_fee");
const QName QN_INPROGRESS = Name("inprogress");
const QName QN_WIN = Name("win");
const QName QN_LOSE = Name("lose");
const QName QN_TOTAL_GAME = Name("total_game");
const QName QN_PRIZE = Name("prize");
const QName QN_CHEST = Name("chest");
const QName QN_CHESTID = Name("chestid");
const QName QN_CHEST_DATA = Name("chest_data");
const QName QN_RULE = Name("rule");
const QName QN_RULEID = Name("ruleid");
const QName QN_HEADER = Name("header");
const QName QN_IMGURL = Name("imgurl");
const QName QN_DESC = Name("desc");

std::int64_t Number(const XmlElement& e, const QName& name) {
    return ProtocolText::LenientInt64(ProtocolText::ChildText(e, name));
}
std::int32_t Number32(const XmlElement& e, const QName& name) {
    return ProtocolText::LenientInt32(ProtocolText::ChildText(e, name));
}
}  // namespace

XmppReturnStatus GetTournamentTask::getTournamentInfo(const Jid& server) {
    if (server.IsEmpty())
        return XMPP_RETURN_BADSTATE;
    return BuildQuery("set", server, "GetTournamentTask", NewQuery());
}

void GetTournamentTask::OnErrorReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    const XmlElement* error = query != nullptr ? query->FirstNamed(QN_ERROR) : nullptr;
    FireGetTournamentError(
        std::string(error != nullptr ? error->BodyText() : std::string_view(kWire.defaultError)));
}

void GetTournamentTask::ParseResult(const XmlElement&, const XmlElement& query) {
    auto list = std::make_shared<TournamentStruct>();
    for (const XmlElement* t = query.FirstNamed(QN_TOURNAMENT); t != nullptr;
         t = t->NextNamed(QN_TOURNAMENT))
        list->Add(ParseTournament(*t));
    FireGetTournamentSuccess(std::move(list));
}

std::shared_ptr<TournamentStruct> GetTournamentTask::ParseTournament(const XmlElement& e) {
    auto t = std::make_shared<TournamentStruct>();
    t->tournamentName = ProtocolText::ChildText(e, QN_NAME);
    t->tournamentId = ProtocolText::ChildText(e, QN_ID);
    t->setTime(Number(e, QN_START_TIME));
    if (ProtocolText::HasChild(e, QN_END_TIME))
        t->setEndTime(Number(e, QN_END_TIME));
    t->SetJoinFee(Number(e, QN_JOIN_FEE));
    if (ProtocolText::HasChild(e, QN_INPROGRESS))
        t->setTournamentState(TournamentStateEnum::IN_PROGRESS);
    std::string chestKind;
    std::string tiers;
    if (const XmlElement* prize = e.FirstNamed(QN_PRIZE)) {
        chestKind = ProtocolText::ChildText(*prize, QN_CHEST);
        tiers = ProtocolText::ChildText(*prize, QN_CHEST_DATA);
        t->chestId = ProtocolText::ChildText(*prize, QN_CHESTID);
    }
    try {
        for (const XmlElement* rule = e.FirstNamed(QN_RULE); rule != nullptr;
             rule = rule->NextNamed(QN_RULE)) {
            t->parseRoolList(std::string(ProtocolText::ChildText(*rule, QN_RULEID)),
                             std::string(ProtocolText::ChildText(*rule, QN_IMGURL)),
                             std::string(ProtocolText::ChildText(*rule, QN_HEADER)),
                             std::string(ProtocolText::ChildText(*rule, QN_DESC)));
        }
    } catch (const std::exception& ex) {
        // The rules read so far stay.
        Log::Errorf("GetTournamentTask: rule list of {} cut short: {}", t->tournamentId, ex.what());
    }
    t->setWinCount(Number32(e, QN_WIN));
    t->setLoseCount(Number32(e, QN_LOSE));
    t->setTotalGameCount(Number32(e, QN_TOTAL_GAME));
    t->parsePrizeData(tiers, chestKind);
    t->setState();
    return t;
}

void GetTournamentTask::Destructor() {
    MetaRequestTask::Destructor();
    OnGetTournamentSuccess.Clear();
    OnGetTournamentError.Clear();
}

void GetTournamentTask::FireGetTournamentSuccess(std::shared_ptr<TournamentStruct> list) {
    if (OnGetTournamentSuccess.HandlerCount() > 0)
        OnGetTournamentSuccess.Raise(
            this, GenericEventArgs1<std::shared_ptr<TournamentStruct>>(std::move(list)));
}

void GetTournamentTask::FireGetTournamentError(const std::string& text) {
    if (OnGetTournamentError.HandlerCount() > 0)
        OnGetTournamentError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
