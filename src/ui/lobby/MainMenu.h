#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/MainMenuPanels.h"
#include "ui/lobby/ServerControlledButton.h"
#include "ui/lobby/SubscriptionList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavrel::engine {
class Image;
class Label;
class ScrollBar;
class ScrollView;
class Toggle;
class TweenPosition;
}  // namespace mavrel::engine

namespace mavrel {

class MainMenuCenterScript;
class TweenScrollBar;

// The lobby's main panel: five full-width panels side by side in one
// horizontal scroll view (gems shop, card shop, home, deck, spell deck), a
// bottom bar with one toggle per panel, and a top bar with the player's
// picture, name, level, coins and gems. It moves between the panels with the
// scroll bar's tween, keeps the current screen, shows new-item badges, the
// info button the server sets, opens the panel a deep link asks for and
// answers the back key on the lobby. The shell finds it on the main panel
// object.
//
// The panels other screens fill are reached only through the small roles of
// MainMenuPanels.h; a missing panel is skipped. Main thread only.
class MainMenu : public engine::Component, public MainMenuView {
public:
    static constexpr float gemsShopScrollPos = 0;
    static constexpr float characterShopPos = 0.25f;
    static constexpr float mainMenuScrollPos = 0.5f;
    static constexpr float characterDeckScrollPos = 0.75f;
    static constexpr float spellDeckScrollPos = 1;
    static constexpr std::string_view m_ServerCtrlBtnImageName = "ServerControlBtn";

    // The scroll position of a panel screen; -1 for the two the menu never
    // enters.
    static float PositionOf(ScreenStates screen);

    // Panels.
    engine::Ref<engine::GameObject> MenuPanel;
    engine::Ref<engine::GameObject> DeckPanel;
    engine::Ref<engine::GameObject> deckScroll;
    engine::Ref<engine::GameObject> StorePanel;
    engine::Ref<engine::GameObject> gemsPanel;
    engine::Ref<engine::GameObject> spellPanel;
    engine::Ref<engine::GameObject> parentPanel;
    engine::Ref<engine::GameObject> arenaPanel;
    engine::Ref<engine::GameObject> viewPort;
    // Toggles.
    engine::Ref<engine::Toggle> menuBtnToggle;
    engine::Ref<engine::Toggle> deckBtnToggle;
    engine::Ref<engine::Toggle> storeBtnToggle;
    engine::Ref<engine::Toggle> gemsStoreBtnToggle;
    engine::Ref<engine::Toggle> SpellBtnToggle;
    // Scrolling.
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<TweenScrollBar> scrollRectTween;
    engine::Ref<engine::GameObject> CenterPanelTweenPos;
    float panelWidth = 0;
    // Badges.
    engine::Ref<engine::GameObject> deckBtnIcon;
    engine::Ref<engine::GameObject> spellBtnIcon;
    engine::Ref<engine::GameObject> storeBtnIcon;
    engine::Ref<engine::GameObject> gemsBtnIcon;
    // Top bar.
    engine::Ref<engine::Label> ChipsText;
    engine::Ref<engine::Label> GemsText;
    engine::Ref<engine::Label> NameText;
    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::Label> ShopCountText;
    engine::Ref<engine::Label> DeckCountText;
    std::int64_t chipsCount = 0;
    std::int64_t gemsCount = 0;
    int levelCount = 0;
    std::string usrName;
    // Info button.
    engine::Ref<engine::GameObject> infoButton;
    std::shared_ptr<engine::Sprite> infoBtnSprite;
    bool infoButtonState = false;

    ScreenStates CurrentScreen = ScreenStates::MAIN_CENTER_SCREEN;
    bool isStartCalled = false;

    // Bar toggles.
    void OnOpenGemsPanleToggleChanged(bool on);
    void OnStoreBtnToggleChanged(bool on) { openShop(on); }
    void openShop(bool on);
    void OnMenuBtnToggleChanged(bool on);
    void OnDeckBtnToggleChanged(bool on);
    void OnOpenSpellPanleToggleChanged(bool on);
    void OnGemsBtnToggleChanged(bool on);
    void OnChestsBtnToggleChanged(bool on);
    void openOfferPanel(bool on);

    void resetMenuTween(float finalPos);
    void enableAllPanel();
    void onTweenFinished();
    void OnHorizontalScrollFinished();
    void checkPanelToOpen() override;
    void openCharacterDeatil(int charId) override;
    bool disableWebView() override;
    void HandleBackPressedMenuScreen() override;
    HomePanel* MenuPanelCenter() override;
    void SetScrollTouch(bool on) override;
    void onInfoButtonClick();
    void onArenaClick();
    void joinMavrelTable();
    void UpdateServerControlledButton(const GameStuffData& data);
    // Lays the deck and store panels out again 2 s after it is started.
    void test();
    void OnLevelButtonClciked() {}
    void OnGameUpdateInfoBtnClick() {}
    void showGameUpdatePanel() {}

    // Event handlers.
    void ShowPlayerMoneyUpdateNotification(const std::string& text);
    void updateCurrentUser();
    void updateInfoButton(const GameStuffData& data) { UpdateServerControlledButton(data); }
    void updateDeckIcon();
    void updateSpellIcon();
    void updateStoreIcon() { activateBtnIcon(storeBtnIcon, characterShopPos); }
    void updateGemsIcon() { activateBtnIcon(gemsBtnIcon, gemsShopScrollPos); }
    void CheckForShowingAlertBadgeOnMainMenu();

    // The scroll tween's target: the panel being shown or moved to.
    float TargetPosition() const;
    MainMenuCenterScript* CenterScript() const;
    engine::ScrollBar* HorizontalBar() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void resetPanels();
    engine::Routine RelayoutLater();
    void activateBtnIcon(const engine::Ref<engine::GameObject>& badge, float position);
    void applyInfoBtnTexture();
    void SetToggleWidth(engine::Toggle* toggle, bool on);
    void SubscribeCurrentUser();

    ServerControlledButton infoPicture_;
    SubscriptionList subscriptions_;
    SubscriptionList userSubscription_;
};

}  // namespace mavrel
