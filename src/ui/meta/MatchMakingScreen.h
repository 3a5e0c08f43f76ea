#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/SubscriptionList.h"
#include "ui/meta/MatchMakingState.h"
#include "ui/meta/PrivateChallengeScreen.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class Label;
struct Sprite;
}  // namespace mavrel::engine

// The controller already names its view of match making `MatchMakingScreen`
// (app/Screens.h); the screen component lives in a namespace of its own.
namespace mavrel::matchmaking {

// The screen shown while the client waits for a battle: the public search
// (a cycling random opponent picture) or the private challenge table, where
// the player invites a friend through WhatsApp or the friends list. It sits
// on the match-making canvas the shell keeps across scenes, and hides itself
// 2 seconds after a scene has loaded. Main thread only.
class MatchMakingScreen : public engine::Component, public PrivateChallengeScreen {
public:
    static constexpr float kPictureChangeSeconds = 0.5f;

    // The link a WhatsApp challenge carries: the game's link host, the join
    // page and the table id as Base64 of its bytes.
    static std::string ChallengeLink(const std::string& deepLinkHost, const std::string& tableId);

    MatchMakingState matchMakingState = MatchMakingState::PUBLIC_TABLE;
    std::string tableId_;

    engine::Ref<engine::Label> headingText;
    engine::Ref<engine::Label> myNameText;
    engine::Ref<engine::Label> opponentNameText;
    engine::Ref<engine::Image> myPlayerImage;
    engine::Ref<engine::Image> opponentPlayerImage;
    std::shared_ptr<engine::Sprite> myPlayerSprite;
    std::shared_ptr<engine::Sprite> opponentPlayerSprite;
    std::vector<std::shared_ptr<engine::Sprite>> avatarSprites;
    float timeToChangeChar = 0;

    engine::Ref<engine::GameObject> privateTableUIParent;
    engine::Ref<engine::GameObject> WhatsAppBtn;
    engine::Ref<engine::GameObject> FbBtn;
    engine::Ref<engine::GameObject> waitingObj;
    engine::Ref<engine::GameObject> fbInviteScreen;
    engine::Ref<engine::GameObject> inviteScreenObj;
    bool isStartCalled = false;

    void joinPublicTable();
    void joinPrivateTable();
    void startChallenge(const std::string& playerId);
    void onOpponentSelected(std::shared_ptr<engine::Sprite> sprite,
                            const std::string& name) override;
    std::string PrivateTableId() override { return tableId_; }
    void HideInviteScreen() override;
    void onWatsappClicked();
    void onFbClicked();
    void OnCancelButtonClick();
    void OnBackPressed();

    void setHeading(const std::string& text);
    void setMyInfo();
    void setOpponentImage(const std::vector<std::uint8_t>& bytes);
    void setOpponentImage();
    void ClearOppImage();
    void disableWaitingAnimation();
    void disableFbChallangeFriends();
    void Initialize() { setMyInfo(); }
    void DeactivatePanel();
    void OnOpponentFound() {}
    void OnCreatePrivateTableSuccess() {}
    void updateOppImgInMMScreen() {}

    // The shown opponent picture (the last one set).
    const engine::Sprite* ShownOpponentPicture() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { isStartCalled = true; }
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine HideAfterDelay();
    void StartHiding();
    void SetPrivateControls(bool shown);

    SubscriptionList subscriptions_;
    SubscriptionList userSubscription_;
    std::minstd_rand random_{std::random_device{}()};
    std::uint64_t sceneLoadedToken_ = 0;
};

}  // namespace mavrel::matchmaking
