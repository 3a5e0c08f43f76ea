#include "protocol/match/StartGameListnerTask.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, StartGameListnerTask::kNamespace, "query"};
}  // namespace

StartGameListnerTask::StartGameListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::Always, ParseWhen::OnClaim) {}

void StartGameListnerTask::ParsePush(const XmlElement&) {
    FireDealerMessageReceived(GameStartStruct{});
}

void StartGameListnerTask::FireDealerMessageReceived(const GameStartStruct& start) {
    FireTaskEvent(this, OnGameStartReceived, GenericEventArgs1<GameStartStruct>(start));
}

}  // namespace mavrel
