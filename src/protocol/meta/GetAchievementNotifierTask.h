/*
 * Declares the achievement request: GetAchievementDetail starts it, and the outcome arrives
 * through one of two events. Handlers should be attached before the call so that no outcome is
 * missed.
 */
#pragma once

#include "protocol/meta/AchievementRecords.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <vector>

namespace mavrel {

// Fetches the player's achievements.
class GetAchievementNotifierTask : public MetaRequest<GetAchievementNotifierTask> {
public:
    // The namespace comes first, then the error text, then the time-out text.
    static constexpr MetaWire kWire{"prux:iq:achievementdetail",
                                    "Error occured while getting achievements",
                                    "Task timeout, try after some time."};

    explicit GetAchievementNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetAchievementDetail(const Jid& server);

    // An empty list here means that the reply named no achievement; failures go to the other
    // event.
    TaskEvent<GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>>
        OnGetAchievementsDataSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetAchievementsDataError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
