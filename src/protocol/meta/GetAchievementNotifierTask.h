#pragma once

#include "protocol/meta/AchievementRecords.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <vector>

namespace mavrel {

// Fetches the player's achievements.
class GetAchievementNotifierTask : public MetaRequestTask {
public:
    static constexpr MetaWire kWire{"prux:iq:achievementdetail",
                                    "Error occured while getting achievements",
                                    "Task timeout, try after some time."};

    explicit GetAchievementNotifierTask(Task* parent) : MetaRequestTask(parent, kWire) {}

    XmppReturnStatus GetAchievementDetail(const Jid& server);

    TaskEvent<GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>>
        OnGetAchievementsDataSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetAchievementsDataError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
