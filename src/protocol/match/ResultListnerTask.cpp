/*
 * Reads the winner's id from a result push and passes it on in a single event.
 */
#include "protocol/match/ResultListnerTask.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, ResultListnerTask::kNamespace, "query"};
const QName QN_PLAYERID{true, ResultListnerTask::kNamespace, "playerid"};
}  // namespace

ResultListnerTask::ResultListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void ResultListnerTask::ParsePush(const XmlElement& push) {
    // The query is dereferenced untested, so this must run just for pushes that hold one, which is
    // what the constructor registers for.
    FireDealerMessageReceived(
        ResultInfo{std::string(getValueFromPacket(QN_PLAYERID, *push.FirstNamed(QN_QUERY)))});
}

void ResultListnerTask::FireDealerMessageReceived(const ResultInfo& result) {
    FireTaskEvent(this, OnResultReceived, GenericEventArgs1<ResultInfo>(result));
}

}  // namespace mavrel
