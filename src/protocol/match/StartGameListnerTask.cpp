/*
 * Raises the start event when the table's push arrives, with the table's bare address.
 */
#include "protocol/match/StartGameListnerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, StartGameListnerTask::kNamespace, "query"};
}  // namespace

StartGameListnerTask::StartGameListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void StartGameListnerTask::ParsePush(const XmlElement& push) {
    // The push itself is the signal: nothing in its query is read, so handlers get a default start
    // record and can rely on the address alone.
    FireDealerMessageReceived(GameStartStruct{}, Jid(ProtocolText::SenderBare(push)));
}

void StartGameListnerTask::FireDealerMessageReceived(const GameStartStruct& start,
                                                     const Jid& table) {
    FireTaskEvent(this, OnGameStartReceived, GenericEventArgs2<GameStartStruct, Jid>(start, table));
}

}  // namespace mavrel
