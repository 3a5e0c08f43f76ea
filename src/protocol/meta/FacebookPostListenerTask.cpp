/*
 * Passes the text of the server's post request to OnFbPostRequest. It is set up with
 * ParseWhen::OnStep, and ParsePush tests for a missing query itself.
 */
#include "protocol/meta/FacebookPostListenerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, FacebookPostListenerTask::kNamespace, "query"};
const QName QN_POST{true, FacebookPostListenerTask::kNamespace, "post"};
}  // namespace

FacebookPostListenerTask::FacebookPostListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::SetOnly, Ack::OnStep, ParseWhen::OnStep) {}

void FacebookPostListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement* query = push.FirstNamed(QN_QUERY);
    if (query == nullptr)
        return;
    // No post element means no event, while an empty one raises an empty text.
    if (const XmlElement* post = query->FirstNamed(QN_POST))
        FireFbPostRequestEvent(std::string(post->BodyText()));
}

void FacebookPostListenerTask::FireFbPostRequestEvent(const std::string& post) {
    // With no handler attached the request is dropped here; it is not kept for one that subscribes
    // later.
    if (OnFbPostRequest.HandlerCount() > 0)
        OnFbPostRequest.Raise(this, GenericEventArgs1<std::string>(post));
}

}  // namespace mavrel
