/*
 * Turns each push handed to ParsePush into one OnUpdateLeaderBoardReceived event. The push's
 * content is not read, so subscribers must fetch the new board themselves.
 */
#include "protocol/meta/RefreshLeaderBoardListenerTask.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, RefreshLeaderBoardListenerTask::kNamespace, "query"};
}  // namespace

RefreshLeaderBoardListenerTask::RefreshLeaderBoardListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void RefreshLeaderBoardListenerTask::FireUpdateLeaderBoardReceived() {
    OnUpdateLeaderBoardReceived.Raise(this, GenericEventArgs1<bool>(true));
}

}  // namespace mavrel
