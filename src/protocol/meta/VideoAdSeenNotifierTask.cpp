/*
 * Sends a reward claim made of a reason and a platform text, and reports the result through the
 * success event. That event carries the reason read from the reply, not the one that was sent.
 */
#include "protocol/meta/VideoAdSeenNotifierTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus VideoAdSeenNotifierTask::ClaimVideoAds(const Jid& server,
                                                        const std::string& reason,
                                                        const std::string& platform) {
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("reason"), reason);
    ProtocolText::AddTextChild(*query, Name("platform"), platform);
    return BuildQuery("get", server, "ClaimVideoAds", std::move(query));
}

void VideoAdSeenNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // Copied into a string of its own, so the event's text does not depend on the reply element.
    OnClaimVideoAdsSuccess.Raise(this, GenericEventArgs1<std::string>(std::string(
                                           ProtocolText::ChildText(query, Name("reason")))));
}

void VideoAdSeenNotifierTask::FireError(const std::string& text) {
    OnClaimVideoAdsError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
