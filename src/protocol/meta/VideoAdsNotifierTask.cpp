/*
 * Reports a watched video by platform and version, and takes any result as success without reading
 * it. Its success event therefore carries no data.
 */
#include "protocol/meta/VideoAdsNotifierTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus VideoAdsNotifierTask::sendVedioAdd(const Jid& server, const std::string& plateform,
                                                    const std::string& version) {
    // Checked before a query is built: a platform with an empty version returns BADSTATE, and
    // nothing is sent or raised.
    if (plateform.empty() || version.empty())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("platform"), plateform);
    ProtocolText::AddTextChild(*query, Name("version"), version);
    return BuildQuery("set", server, "VideoAdsNotifierTask", std::move(query));
}

void VideoAdsNotifierTask::ParseResult(const XmlElement&, const XmlElement&) {
    OnWatchVedioSuccess.Raise(this, GenericEventArgs2<std::string, std::string>("", ""));
}

void VideoAdsNotifierTask::FireError(const std::string& text) {
    OnWatchVedioError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
