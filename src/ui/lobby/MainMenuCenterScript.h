#pragma once

#include "app/Screens.h"
#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/SubscriptionList.h"

#include <memory>
#include <string>

namespace mavrel::engine {
class Image;
class Label;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

class CurrentUser;
struct ChestInfoTaskData;
struct OpenChestTaskData;
struct TableData;

namespace matchmaking {
class MatchMakingScreen;
}

// What the home panel hands the chest slots of its `chestBox` (another
// screen's component, found below that object).
class ChestBoxView {
public:
    virtual ~ChestBoxView() = default;
    virtual void setChest(const ChestInfoTaskData& data) = 0;
    virtual void OpenChestReceievedPanel(const OpenChestTaskData& data) = 0;
};

// The home panel of the main menu: the player's name and picture, the
// current arena, the chest slots, the unread-messages badge, the battle,
// challenge and tournament buttons, the popups' buttons and, for guests, the
// Google sign-in button with its one-time prompt. It also follows the private
// table's set-up on the match-making screen and takes the player into the
// battle scene when an accepted challenge is confirmed. While it lives it is
// the controller's main-menu screen (Seam<MainMenuScreen>). Main thread only.
class MainMenuCenterScript : public engine::Component, public HomePanel, public MainMenuScreen {
public:
    engine::Ref<engine::Label> NameText;
    engine::Ref<engine::Image> profilImage;
    engine::Ref<engine::Label> arenaName;
    engine::Ref<engine::Label> arenaBoot;
    engine::Ref<engine::Image> arenaImage;
    int arenaId = -1;
    engine::Ref<engine::Label> NotificationCount;
    engine::Ref<engine::Label> TvCount;
    engine::Ref<engine::GameObject> MszImg;
    engine::Ref<engine::GameObject> chestBox;
    engine::Ref<engine::GameObject> googleLoginButton;
    engine::Ref<engine::GameObject> googleLoginPopup;
    engine::Ref<matchmaking::MatchMakingScreen> matchMakingScript;
    engine::Ref<engine::GameObject> BottomPanel;
    engine::Ref<engine::GameObject> tournamentActiveButton;

    // Buttons.
    void onBattleBtnClicked();
    void joinMavrelTable() override;
    void joinPublicTable(const std::string& tableId) override;
    void onChallangeClicked() override;
    void enableMatchmaking(bool isPrivate);
    void disableMatchMaking();
    void OnTournamentClicked() override;
    void OnProfileButtonClicked();
    void OnSettingButtonClicked();
    void OnLeaderBoardButtonClicked() override;
    void OnAchievementButtonClicked() override;
    void OnMessageButtonClicked() override;
    void OnBattleReportButtonClicked() override;
    void OnGoogleLoginBtnClick();
    void WatchVedio();
    void deactivateOnTweenfinish();
    void OnCrownBoxButtonClicked() {}
    void OnDialyBoxButtonClicked() {}
    void activateIButton() {}

    // Called by other screens.
    void updateUserInfo();
    void updateChestBoxvalue(const ChestInfoTaskData& data);
    void updateOpenChest(const OpenChestTaskData& data);
    void resetGameMszBtn() override;
    bool HandleBackPressedMatchMaking();
    bool HandleBackPressed() { return HandleBackPressedMatchMaking(); }
    void changeScene(const std::string& playerId) override;
    void closePopUp() override;
    void setArenaImage(int id, bool isForceUpdate);
    static std::shared_ptr<engine::Sprite> getAvtarSprite(const CurrentUser& user);

    // Private table set-up on the match-making screen.
    void OnPrivateTableCreated(const TableData& table);
    void CloseMatchMaking();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine GoogleLoginPrompt();
    void TakeMatchMakingScreen();
    // The player's picture, or his stand-in where it is not known.
    void ShowAvatar(const CurrentUser& user);
    void ShowGooglePrompt();

    SubscriptionList subscriptions_;
};

}  // namespace mavrel
