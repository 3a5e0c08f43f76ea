#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mavrel {

// Claims the gem reward of one achievement.
class ClaimAchievementNotifierTask : public MetaRequest<ClaimAchievementNotifierTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:claimachieve",
                                    "Error occured while claiming achievement",
                                    "ClaimAchievement Task timeout, try after some time."};

    explicit ClaimAchievementNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus ClaimAchievement(const Jid& server, const std::string& id);

    // (achievement id, the player's gems now: none when the reply gave none)
    TaskEvent<GenericEventArgs2<std::string, std::optional<std::int64_t>>>
        OnClaimAchievementsSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnClaimAchievementsError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
