#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <span>
#include <string>

namespace mavrel {

class PrivateChallengeScreen;

// One row of the friends challenge list: name, level, presence, picture and
// the icon of what a tap does (challenge a friend who plays, or nothing more
// than closing the invite screen for one who does not).
class InviteFrienItemUI : public engine::Component {
public:
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Image> FriendPic;
    engine::Ref<engine::GameObject> onlineObj;
    engine::Ref<engine::GameObject> offlineObj;
    engine::Ref<engine::GameObject> challangeObj;
    engine::Ref<engine::GameObject> inviteObj;
    PrivateChallengeScreen* matchMakingScript = nullptr;

    std::string friendID;
    std::string facebookID;
    std::string m_friendJID;

    bool isCommon() const { return isCommon_; }
    bool isOnline() const { return isOnline_; }
    void setOnline(bool online);
    void setOnlineUI();
    void disableOnlineOffline();
    void setIsGameFriend(bool playing);
    void setName(const std::string& text);
    void setLevel(const std::string& text);
    void setLevel(int level) { setLevel(std::to_string(level)); }
    void setUserImage(std::span<const std::uint8_t> bytes);
    void onClick();

private:
    bool isCommon_ = false;
    bool isOnline_ = false;
};

}  // namespace mavrel
