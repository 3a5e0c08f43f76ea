/*
 * Turns one money push into an event of three texts: the sender's bare address as the table, the
 * player and the amount.
 */
#include "protocol/match/TablePlayerMoneyUpdateListenerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, TablePlayerMoneyUpdateListenerTask::kNamespace, "query"};
const QName QN_PLAYER{true, TablePlayerMoneyUpdateListenerTask::kNamespace, "player"};
const QName QN_MONEY{true, TablePlayerMoneyUpdateListenerTask::kNamespace, "money"};
}  // namespace

TablePlayerMoneyUpdateListenerTask::TablePlayerMoneyUpdateListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void TablePlayerMoneyUpdateListenerTask::ParsePush(const XmlElement& push) {
    // ParsePush must be given a push that holds the QN_QUERY child named in the constructor.
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    // The amount is passed on as text; nothing here tests that it is a number.
    FireTaskEvent(
        this, OnTablePlayerMoneyUpdateReceived,
        GenericEventArgs3<std::string, std::string, std::string>(
            ProtocolText::SenderBare(push), std::string(ProtocolText::ChildText(query, QN_PLAYER)),
            std::string(ProtocolText::ChildText(query, QN_MONEY))));
}

}  // namespace mavrel
