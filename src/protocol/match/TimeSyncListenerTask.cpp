/*
 * Reads the server tick out of a claimed time push and raises it together with the sender's bare
 * address.
 */
#include "protocol/match/TimeSyncListenerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, TimeSyncListenerTask::kNamespace, "query"};
const QName QN_SERVERDT{true, TimeSyncListenerTask::kNamespace, "serverdt"};
}  // namespace

TimeSyncListenerTask::TimeSyncListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void TimeSyncListenerTask::ParsePush(const XmlElement& push) {
    // An empty, unreadable or zero tick tells nothing.
    const std::int32_t tick =
        ProtocolText::LenientInt32(getValueFromPacket(QN_SERVERDT, *push.FirstNamed(QN_QUERY)));
    // Just 0 is filtered out, so a negative tick still counts: 1200 and -5 both raise the event, 0
    // does not.
    if (tick != 0)
        FireTimeSyncReceived(tick, Jid(ProtocolText::SenderBare(push)));
}

void TimeSyncListenerTask::FireTimeSyncReceived(std::int32_t tick, const Jid& table) {
    FireTaskEvent(this, OnTimeSyncReceived, GenericEventArgs2<std::int32_t, Jid>(tick, table));
}

}  // namespace mavrel
