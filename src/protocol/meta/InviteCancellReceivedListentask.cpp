#include "protocol/meta/InviteCancellReceivedListentask.h"

#include "device/Log.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = InviteCancellReceivedListentask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_MSG{true, kNs, "msg"};
}  // namespace

InviteCancellReceivedListentask::InviteCancellReceivedListentask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::SetOnly, Ack::OnStep, ParseWhen::OnStep) {}

void InviteCancellReceivedListentask::ParsePush(const XmlElement& push) {
    const XmlElement* msg = push.FirstNamed(QN_QUERY)->FirstNamed(QN_MSG);
    if (msg == nullptr)
        return;
    data_ = msg->BodyText();
    Log::Error(data_);
    Log::Error("Invitation Cancelled");
    FireIncomingServerNotificationEvent();
}

void InviteCancellReceivedListentask::FireIncomingServerNotificationEvent() {
    onInviteCancellReceived.Raise(this, GenericEventArgs1<std::string>(data_));
}

}  // namespace mavrel
