#include "protocol/match/TrinkamRequestTasks.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;
using Text1 = GenericEventArgs1<std::string>;
using Text2 = GenericEventArgs2<std::string, std::string>;
using Text3 = GenericEventArgs3<std::string, std::string, std::string>;

const QName QN_SEAT_QUERY{true, SelectDesiredSeatTask::kNamespace, "query"};
const QName QN_SEAT_INDEX{true, SelectDesiredSeatTask::kNamespace, "index"};
const QName QN_SEAT_ERROR{true, SelectDesiredSeatTask::kNamespace, "error"};

const QName QN_SEE_QUERY{true, SeeMyCardsTask::kNamespace, "query"};
const QName QN_SEE_ERROR{true, SeeMyCardsTask::kNamespace, "error"};

const QName QN_STAND_QUERY{true, PlayerStandUpTableTask::kNamespace, "query"};
const QName QN_STAND_NEXT{true, PlayerStandUpTableTask::kNamespace, "next"};

const QName QN_BET_QUERY{true, PlayerBetSetTask::kNamespace, "query"};
const QName QN_BET_TYPE{true, PlayerBetSetTask::kNamespace, "betType"};
const QName QN_BET_ERROR{true, PlayerBetSetTask::kNamespace, "error"};

const QName QN_SHOW_QUERY{true, TrinkamShowTask::kNamespace, "query"};
const QName QN_SHOW_ERROR{true, TrinkamShowTask::kNamespace, "error"};

const QName QN_SIDE_QUERY{true, TrinkamSideShowTask::kNamespace, "query"};
const QName QN_SIDE_TO{true, TrinkamSideShowTask::kNamespace, "toplayer"};
const QName QN_SIDE_FROM{true, TrinkamSideShowTask::kNamespace, "fromplayer"};
const QName QN_SIDE_ERROR{true, TrinkamSideShowTask::kNamespace, "error"};

const QName QN_ANSWER_QUERY{true, TrinkamSideShowReplyTask::kNamespace, "query"};
const QName QN_ANSWER_FROM{true, TrinkamSideShowReplyTask::kNamespace, "fromplayer"};
const QName QN_ANSWER_TO{true, TrinkamSideShowReplyTask::kNamespace, "toplayer"};
const QName QN_ANSWER_YES{true, TrinkamSideShowReplyTask::kNamespace, "yes"};
const QName QN_ANSWER_NO{true, TrinkamSideShowReplyTask::kNamespace, "no"};
const QName QN_ANSWER_ERROR{true, TrinkamSideShowReplyTask::kNamespace, "error"};

const QName QN_ACTION_QUERY{true, SendActionTask::kNamespace, "query"};
const QName QN_ACTION{true, SendActionTask::kNamespace, "action"};
const QName QN_ACTION_VALUE{true, SendActionTask::kNamespace, "value"};
const QName QN_ACTION_ERROR{true, SendActionTask::kNamespace, "error"};
}  // namespace

XmppReturnStatus SelectDesiredSeatTask::SelectDesiredSeat(const std::string& tableId,
                                                          const std::string& index) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    index_ = index;
    auto query = T::MakeQuery(QN_SEAT_QUERY);
    T::AddTextChild(*query, QN_SEAT_INDEX, index);
    return Build("set", table, NextId("SelectDesiredSeatTask", next_id), std::move(query));
}

void SelectDesiredSeatTask::ParseReply(const XmlElement& reply) {
    const std::string table = T::SenderBare(reply);
    if (!T::IsResult(reply)) {
        FireTaskEvent(this, OnSelectDesiredSeatError,
                      Text3(table, index_, ErrorText(reply, QN_SEAT_ERROR, kDefaultError)));
        return;
    }
    if (const XmlElement* query = reply.FirstNamed(QN_SEAT_QUERY))
        FireTaskEvent(this, OnSelectDesiredSeatSuccess,
                      Text2(table, std::string(T::ChildText(*query, QN_SEAT_INDEX))));
}

void SelectDesiredSeatTask::OnParseFailure() {
    FireTaskEvent(this, OnSelectDesiredSeatError, Text3("", index_, std::string(kDefaultError)));
}

XmppReturnStatus SeeMyCardsTask::seeMyCards(const std::string& tableId) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build("set", table, NextId("SeeMyCardsTask", next_id), T::MakeQuery(QN_SEE_QUERY));
}

void SeeMyCardsTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_SEE_QUERY);
    if (query == nullptr)
        return;
    const std::string table = T::SenderBare(reply);
    if (T::IsResult(reply))
        FireTaskEvent(this, OnSeeMyCardsSuccess, Text1(table));
    else
        FireTaskEvent(this, OnSeeMyCardsError,
                      Text2(table, std::string(T::ChildText(*query, QN_SEE_ERROR))));
}

void SeeMyCardsTask::OnParseFailure() {
    FireTaskEvent(this, OnSeeMyCardsError, Text2("", ""));
}

XmppReturnStatus PlayerStandUpTableTask::StandUpFromTable(const std::string& tableId, bool now,
                                                          std::int32_t set) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    now_ = now;
    auto query = T::MakeQuery(QN_STAND_QUERY);
    if (!now)
        query->AddElement(T::MakeQuery(QN_STAND_NEXT))->SetBodyText(std::to_string(set));
    return Build("set", table, NextId("PlayerStandUpTableTask", next_id), std::move(query));
}

void PlayerStandUpTableTask::ParseReply(const XmlElement& reply) {
    const std::string table = T::SenderBare(reply);
    if (!T::IsResult(reply))
        FireTaskEvent(this, OnPlayerStandUpFromTableError, Text1(table));
    else if (T::HasChild(reply, QN_STAND_QUERY))
        FireTaskEvent(this, OnPlayerStandUpFromTableSuccess,
                      GenericEventArgs2<std::string, bool>(table, now_));
}

void PlayerStandUpTableTask::OnParseFailure() {
    FireTaskEvent(this, OnPlayerStandUpFromTableError, Text1(""));
}

XmppReturnStatus PlayerBetSetTask::setBet(const std::string& tableId, const std::string& betType,
                                          std::int64_t, std::int64_t) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_BET_QUERY);
    T::AddTextChild(*query, QN_BET_TYPE, betType);
    return Build("set", table, NextId("PlayerBetSetTask", next_id), std::move(query));
}

void PlayerBetSetTask::ParseReply(const XmlElement& reply) {
    const std::string table = T::SenderBare(reply);
    const XmlElement* query = reply.FirstNamed(QN_BET_QUERY);
    const std::string betType =
        query != nullptr ? std::string(T::ChildText(*query, QN_BET_TYPE)) : "";
    if (!T::IsResult(reply))
        FireTaskEvent(this, OnPlayerBetSetError,
                      Text3(table, betType, ErrorText(reply, QN_BET_ERROR, "")));
    else if (query != nullptr)
        FireTaskEvent(this, OnPlayerBetSetSuccess,
                      GenericEventArgs4<std::string, std::string, std::string, std::string>(
                          table, betType, "", ""));
}

void PlayerBetSetTask::OnParseFailure() {
    FireTaskEvent(this, OnPlayerBetSetError, Text3("", "", ""));
}

XmppReturnStatus TrinkamShowTask::Show(const std::string& tableId, const std::string& bet) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    bet_ = bet;
    return Build("set", table, NextId("TrinkamShowTask", next_id), T::MakeQuery(QN_SHOW_QUERY));
}

void TrinkamShowTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_SHOW_QUERY);
    if (query == nullptr)
        return;
    const std::string table = T::SenderBare(reply);
    if (T::IsResult(reply))
        FireTaskEvent(this, OnShowSuccess, Text2(table, bet_));
    else
        FireTaskEvent(this, OnShowError,
                      Text3(table, bet_, std::string(T::ChildText(*query, QN_SHOW_ERROR))));
}

void TrinkamShowTask::OnParseFailure() {
    FireTaskEvent(this, OnShowError, Text3("", bet_, ""));
}

XmppReturnStatus TrinkamSideShowTask::sideShow(const std::string& tableId, const std::string& bet) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    bet_ = bet;
    return Build("set", table, NextId("TrinkamSideShowTask", next_id), T::MakeQuery(QN_SIDE_QUERY));
}

void TrinkamSideShowTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_SIDE_QUERY);
    if (query == nullptr)
        return;
    const std::string table = T::SenderBare(reply);
    if (T::IsResult(reply)) {
        FireTaskEvent(this, OnSideShowSuccess,
                      GenericEventArgs4<std::string, std::string, std::string, std::string>(
                          table, bet_, std::string(T::ChildText(*query, QN_SIDE_TO)),
                          std::string(T::ChildText(*query, QN_SIDE_FROM))));
        return;
    }
    FireTaskEvent(this, OnSideShowError,
                  Text3(table, bet_, ErrorText(*query, QN_SIDE_ERROR, kDefaultError)));
}

void TrinkamSideShowTask::OnParseFailure() {
    FireTaskEvent(this, OnSideShowError, Text3("", bet_, std::string(kDefaultError)));
}

void TrinkamSideShowTask::OnTimedOut() {
    FireTaskEvent(this, OnSideShowError, Text3("", "", std::string(kMatchTimeoutText)));
}

XmppReturnStatus TrinkamSideShowReplyTask::SideShowReply(const ShowReplyData& data) {
    const Jid table(data.getTableId());
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_ANSWER_QUERY);
    T::AddTextChild(*query, QN_ANSWER_FROM, data.getFromPlayerId());
    T::AddTextChild(*query, QN_ANSWER_TO, data.getToPlayerId());
    T::AddTextChild(*query, data.isReply() ? QN_ANSWER_YES : QN_ANSWER_NO, "");
    return Build("set", table, NextId("TrinkamSideShowReplyTask", next_id), std::move(query));
}

void TrinkamSideShowReplyTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_ANSWER_QUERY);
    if (query == nullptr)
        return;
    const std::string table = T::SenderBare(reply);
    if (T::IsResult(reply))
        FireTaskEvent(this, OnSideShowReplySuccess,
                      GenericEventArgs4<std::string, std::string, std::string, bool>(
                          table, std::string(T::ChildText(*query, QN_ANSWER_FROM)),
                          std::string(T::ChildText(*query, QN_ANSWER_TO)),
                          T::HasChild(*query, QN_ANSWER_YES)));
    else
        FireTaskEvent(this, OnSideShowReplyError,
                      Text2(table, std::string(T::ChildText(*query, QN_ANSWER_ERROR))));
}

void TrinkamSideShowReplyTask::OnParseFailure() {
    FireTaskEvent(this, OnSideShowReplyError, Text2("", ""));
}

XmppReturnStatus SendActionTask::sendActionToServer(const Jid& server,
                                                    const SendActionStruct& action) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_ACTION_QUERY);
    T::AddTextChild(*query, QN_ACTION, action.actionStr);
    T::AddTextChild(*query, QN_ACTION_VALUE, action.valueStr);
    return Build("set", server, NextId("SendActionTask", next_id), std::move(query));
}

void SendActionTask::ParseReply(const XmlElement& reply) {
    if (!T::IsResult(reply)) {
        FireTaskEvent(this, OnSendActionError,
                      Text1(ErrorText(reply, QN_ACTION_ERROR, kDefaultError)));
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_ACTION_QUERY);
    if (query == nullptr)
        return;
    SendActionStruct echo{std::string(T::ChildText(*query, QN_ACTION)),
                          std::string(T::ChildText(*query, QN_ACTION_VALUE))};
    FireTaskEvent(this, OnSendActionSuccess, GenericEventArgs1<SendActionStruct>(std::move(echo)));
}

void SendActionTask::OnParseFailure() {
    FireTaskEvent(this, OnSendActionError, Text1(std::string(kDefaultError)));
}

}  // namespace mavrel
