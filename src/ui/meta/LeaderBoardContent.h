#pragma once

#include "core/Friend.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "records/FriendInfo.h"

#include <cstdint>
#include <span>
#include <string>

namespace mavrel {

// One row of the friends leaderboard, and the player's own row above it:
// name, rank, coins, a presence dot and the picture. Its challenge button
// asks the controller for a private table against the row's player.
class LeaderBoardContent : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> rank;
    engine::Ref<engine::Label> money;
    engine::Ref<engine::Image> onlineGo;
    engine::Ref<engine::Image> UserImage;
    std::string userId;
    std::string userFBId;

    static constexpr engine::Color kOnline{0, 1, 0, 1};
    static constexpr engine::Color kOffline{1, 0, 0, 1};

    void setInfo(const std::string& friendName, const std::string& chips, const std::string& rank_,
                 const std::string& id, const std::string& fbId, bool isOnline);
    void setOnlineState(bool isOnline);
    void setUserImage(std::span<const std::uint8_t> bytes);
    void setUserImage(const Friend::Avatar& avatar);
    void setUserName(const std::string& text);
    void setUserChips(const std::string& chips);
    void onChallengeBtnClick();
    void HandleFrndPresence(const FriendInfo& info);
};

}  // namespace mavrel
