#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Reports a watched rewarded video so the server credits its reward. Its
// time-out raises only Timeout.
class VideoAdsNotifierTask : public MetaRequest<VideoAdsNotifierTask> {
public:
    static constexpr MetaWire kWire{
        "prux:iq:videoinapp", "Error occured while reporting the watched video", std::nullopt};

    explicit VideoAdsNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE when either text is empty or once started.
    XmppReturnStatus sendVedioAdd(const Jid& server, const std::string& plateform,
                                  const std::string& version);

    // (two empty texts)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnWatchVedioSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnWatchVedioError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
