#include "protocol/match/DealerTasks.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;
using Dealer = GenericEventArgs1<GameDealerInfo>;

const QName QN_TIP{true, TipDealerTask::kNamespace, "tip"};

const QName QN_CHANGE_INDEX{true, GameChangeDealerTask::kNamespace, "index"};
const QName QN_CHANGE_COST{true, GameChangeDealerTask::kNamespace, "cost"};

const QName QN_TIPPED_QUERY{true, TipDealerListenerTask::kNamespace, "query"};
const QName QN_TIPPED_TIP{true, TipDealerListenerTask::kNamespace, "tip"};
const QName QN_TIPPED_PLAYER{true, TipDealerListenerTask::kNamespace, "playerid"};
const QName QN_TIPPED_NAME{true, TipDealerListenerTask::kNamespace, "name"};

const QName QN_MESSAGE_QUERY{true, DealerMessageListenerTask::kNamespace, "query"};
const QName QN_MESSAGE{true, DealerMessageListenerTask::kNamespace, "message"};
const QName QN_MESSAGE_PLAYER{true, DealerMessageListenerTask::kNamespace, "playerid"};
}  // namespace

XmppReturnStatus TipDealerTask::TipDealer(const std::string& tableId,
                                          const std::string& tipAmount) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    tableId_ = tableId;
    tipAmount_ = tipAmount;
    auto query = NewQuery();
    query->AddElement(T::MakeQuery(QN_TIP))->SetBodyText(tipAmount);
    return BuildQuery("set", table, "TipDealerTask", std::move(query));
}

void TipDealerTask::OnErrorReply(const XmlElement& reply) {
    FireDealerError(T::SenderBare(reply), "");
}

void TipDealerTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    GameDealerInfo info;
    info.m_tableId = T::SenderBare(reply);
    info.m_tipValue = tipAmount_;
    FireTaskEvent(this, OnTipDealerSuccess, Dealer(std::move(info)));
}

void TipDealerTask::FireDealerError(const std::string& table, const std::string& error) {
    GameDealerInfo info;
    info.m_error = error;
    info.m_tableId = table;
    info.m_tipValue = tipAmount_;
    FireTaskEvent(this, OnTipDealerError, Dealer(std::move(info)));
}

XmppReturnStatus GameChangeDealerTask::ChangeDealer(const std::string& tableId,
                                                    const std::string& buyValue,
                                                    std::int32_t index) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    tableId_ = tableId;
    buyValue_ = buyValue;
    auto query = NewQuery();
    if (index > 0)
        query->AddElement(T::MakeQuery(QN_CHANGE_INDEX))->SetBodyText(std::to_string(index));
    return BuildQuery("get", table, "GameChangeDealerTask", std::move(query));
}

void GameChangeDealerTask::OnErrorReply(const XmlElement& reply) {
    FireDealerError(T::SenderBare(reply), ErrorText(reply));
}

void GameChangeDealerTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    const XmlElement* cost = query.FirstNamed(QN_CHANGE_COST);
    FireTaskEvent(this, OnChangeDealerSuccess,
                  GenericEventArgs2<std::string, std::string>(
                      T::SenderBare(reply), std::string(cost != nullptr ? cost->BodyText() : "0")));
}

void GameChangeDealerTask::FireDealerError(const std::string& table, const std::string& error) {
    FireTaskEvent(
        this, OnChangeDealerError,
        GenericEventArgs3<std::string, std::string, std::string>(table, buyValue_, error));
}

TipDealerListenerTask::TipDealerListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_TIPPED_QUERY, Claim::AnyType, Ack::OnStep,
                           ParseWhen::OnClaim) {}

void TipDealerListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_TIPPED_QUERY);
    GameDealerInfo info;
    info.m_tableId = T::SenderBare(push);
    info.m_tipValue = T::ChildText(query, QN_TIPPED_TIP);
    info.m_playerid = T::ChildText(query, QN_TIPPED_PLAYER);
    info.m_playerName = T::ChildText(query, QN_TIPPED_NAME);
    FireTaskEvent(this, OnTipDealerReceived, Dealer(std::move(info)));
}

DealerMessageListenerTask::DealerMessageListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_MESSAGE_QUERY, Claim::AnyType, Ack::OnStep,
                           ParseWhen::OnClaim) {}

void DealerMessageListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_MESSAGE_QUERY);
    GameDealerInfo info;
    info.m_tableId = T::SenderBare(push);
    info.m_message = T::ChildText(query, QN_MESSAGE);
    info.m_playerid = T::ChildText(query, QN_MESSAGE_PLAYER);
    FireTaskEvent(this, OnDealerMessageReceived, Dealer(std::move(info)));
}

}  // namespace mavrel
