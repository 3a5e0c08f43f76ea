#include "protocol/match/PlayAgainListenerTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, PlayAgainListenerTask::kNamespace, "query"};
const QName QN_PLAYERID{true, PlayAgainListenerTask::kNamespace, "playerid"};
const QName QN_CANCEL_QUERY{true, RematchInviteCancellReceivedListentask::kNamespace, "query"};
const QName QN_MSG{true, RematchInviteCancellReceivedListentask::kNamespace, "msg"};
}  // namespace

PlayAgainListenerTask::PlayAgainListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void PlayAgainListenerTask::ParsePush(const XmlElement& push) {
    FirePlayAgainEvent(Jid(ProtocolText::SenderBare(push)),
                       std::string(getValueFromPacket(QN_PLAYERID, *push.FirstNamed(QN_QUERY))));
}

void PlayAgainListenerTask::FirePlayAgainEvent(const Jid& table, const std::string& player) {
    FireTaskEvent(this, OnPlayAgain, GenericEventArgs2<Jid, std::string>(table, player));
}

// Answered like every other push: a set left unanswered would leave the
// server waiting on it.
RematchInviteCancellReceivedListentask::RematchInviteCancellReceivedListentask(Task* parent)
    : ProtocolListenerTask(parent, QN_CANCEL_QUERY, Claim::SetOnly, Ack::OnStep,
                           ParseWhen::OnStep) {}

void RematchInviteCancellReceivedListentask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_CANCEL_QUERY);
    const XmlElement* msg = query.FirstNamed(QN_MSG);
    if (msg != nullptr)
        Log::Info("Invitation Cancelled");
    FireIncomingServerNotificationEvent(std::string(msg != nullptr ? msg->BodyText() : ""));
}

void RematchInviteCancellReceivedListentask::FireIncomingServerNotificationEvent(
    const std::string& message) {
    FireTaskEvent(this, onRematchCancellReceived, GenericEventArgs1<std::string>(message));
}

}  // namespace mavrel
