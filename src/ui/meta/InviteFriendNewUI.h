#pragma once

#include "core/Friend.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "records/FriendInfo.h"
#include "ui/meta/ControllerSubscriptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class InviteFrienItemUI;
class PrivateChallengeScreen;

// The player's friends inside the private challenge of the match-making
// screen: the other players of the friends leaderboard, online first, with a
// search field; a tap on a friend who plays invites him to the private table.
// It always holds one row per friend (never fewer than 14 rows), so rows are
// never recycled. Filled only while the Facebook account is linked.
//
// Main thread: engine callbacks, the layout's bindings and the controller's
// events, which it listens to while it is active.
class InviteFriendNewUI : public engine::Component {
public:
    using FriendList = std::vector<std::shared_ptr<Friend>>;

    static constexpr std::size_t kShortNameLength = 18;

    FriendList allFriends;
    FriendList currentFriendList;
    FriendList removeList;
    std::vector<engine::Ref<engine::GameObject>> buttonList;
    int lowerIndex = 0;
    int currentPicCount = 0;
    bool isPicDownlaoding = false;
    bool isInitialized = false;
    bool isIntializedFinished = false;
    bool isStartCalled = false;
    int prevTextLength = 0;
    int MAX_ITEMS_TO_DISPLAY_ON_SCREEN = 14;

    // Scene values.
    std::string rowTemplate;
    engine::Ref<engine::GameObject> listParent;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Image> scrollBarImage;
    engine::Ref<engine::Image> scrollThumbImage;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::GameObject> LoginPannel;
    engine::Ref<engine::Label> NoPlayerFoundText;
    std::shared_ptr<engine::Sprite> defaultImage;
    int itemHeight = 100;
    int distanceFromTop = 0;
    PrivateChallengeScreen* matchMakingScript = nullptr;

    void OnLeaderBoardSuccess();
    void ResetFBBtn();
    void HandleFrndPresence(const FriendInfo& info);
    void OnGetVcardScccess(const std::string& address, const std::vector<std::uint8_t>& bytes);
    void OnFBLoginBtnClick();
    void OnInputChange();
    void onMove();
    void EnableScrolling();
    void DisableScrolling();
    void DestroyAll();

    // A name as a row shows it: one blank for none, and a name longer than
    // 18 characters cut to its first 18 followed by "...".
    static std::string TextFormatter(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedStep() override;

private:
    void Initialized(FriendList list);
    void InitializeTable();
    void InitializeCurrentTable();
    void reOrderList();
    void Bind(engine::GameObject& row, const Friend& player);
    void ShowPictureOf(const std::string& friendId, const std::vector<std::uint8_t>& bytes);
    // The first row whose item matches, in row order.
    InviteFrienItemUI* FindRow(const std::function<bool(const InviteFrienItemUI&)>& match) const;

    ControllerSubscriptions subscriptions_;
};

// The two buttons of the invite option screen: one leads to the Facebook
// friends challenge screen, the other only hides the option screen.
class InviteScreenController : public engine::Component {
public:
    bool isStartCalled = false;
    engine::Ref<engine::GameObject> challangeFacbookFriendsObj;
    engine::Ref<engine::GameObject> inviteOptionScreenObj;

    void onFacebookBtnClicked();
    void onWatsappBtnClicked();

protected:
    void OnStart() override { isStartCalled = true; }
};

}  // namespace mavrel
