#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string>

namespace mavrel {

// An ad event a reward claim names.
struct AdEventType {
    std::int32_t id = 0;
};

// Claims a video reward, with a reason text.
class VideoAdSeenNotifierTask : public MetaRequest<VideoAdSeenNotifierTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:claimvideoad",
                                    "Error occured while claiming the video reward",
                                    "VideoAdSeenNotifierTask Task timeout, try after some time."};

    explicit VideoAdSeenNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus ClaimVideoAds(const Jid& server, const std::string& reason,
                                   const std::string& platform);
    // The reason text a claim sends for an ad event: its id in decimal.
    static std::string ReasonFor(const AdEventType& event) { return std::to_string(event.id); }

    // (the reason echoed)
    TaskEvent<GenericEventArgs1<std::string>> OnClaimVideoAdsSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnClaimVideoAdsError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
