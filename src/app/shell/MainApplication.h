#pragma once

#include "app/Shell.h"
#include "app/shell/AddressPolicy.h"
#include "app/shell/LobbyScreens.h"
#include "core/AppShell.h"
#include "core/ExceptionHandler.h"
#include "core/HandType.h"
#include "device/Event.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneLoad.h"
#include "protocol/meta/PurchaseRecords.h"
#include "records/AdminMessageStruct.h"
#include "records/SeatInfoStruct.h"
#include "records/TableData.h"
#include "xmpp/Jid.h"
#include "xmpp/engine/XmppEngineTypes.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
struct Material;
struct Sprite;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

class KeyValueStore;
class MainApp;
class ToastManagerScript;
struct InAppProductStruct;

// The application shell: the first object of the client that lives for the
// whole run. It sits on the game-controller object, creates the controller
// (MainApp) beside itself, loads the canvases every screen shares, starts the
// login, and owns the two scene changes (lobby, scene 0, to the battle scene
// "mavrel", scene 1, and back). It tells the player what happens outside the
// battle screen (dialogs, overlays, banners, loading texts, the server's admin
// notices), takes the controller's events and raises some of them again for
// the screens, and handles the back key, deep-link actions and badges.
//
// Main thread only: engine callbacks, routines between frames, and the
// controller's events raised from its per-frame dispatch. The lobby's panels
// are held as engine references, so a panel destroyed with its scene reads as
// missing; the canvases the shell makes stay alive across scene loads.
class MainApplication : public engine::Component,
                        public Shell,
                        public AppShell,
                        public ExceptionHandler {
public:
    // `chatIds` is handed to the controller the shell creates.
    explicit MainApplication(KeyValueStore& chatIds);
    ~MainApplication() override;

    static inline MainApplication* mApp = nullptr;

    // The name of the battle scene and the resources the shell expects.
    static constexpr std::string_view kBattleScene = "mavrel";
    static constexpr std::string_view kNotificationCanvas = "NotificationCanvas";
    static constexpr std::string_view kMatchMakingCanvas = "MatchMakingCanvas";
    static constexpr std::string_view kGreyScaleMaterial = "UiGreyScale";

    // Start-up and login.
    void startLogin() override;

    // Scenes.
    void switchToMavrelScene() override;
    void loadScene(int index) override;
    void OnShowGameTable();
    void StartGame();
    void disableMavrelSceneSync();
    void setToMainScene(bool showNoConnectionDialog);
    void checkIfSwitchToMainScene(bool isForceUpdate, bool showNoConnectionDialog) override;
    void leaveStalledBattle() override;
    int ActiveSceneIndex() override;
    bool IsMavrelSceneLoading() const { return isMavrelSceneLoading; }
    const std::shared_ptr<engine::SceneLoad>& MavrelSceneLoadAsync() const {
        return mavrelSceneLoadAsync;
    }

    // Loading panels.
    void showLoadingPanel(const std::string& message);
    void hideLoadingPanel();
    void changeLoadingText(const std::string& text) override;
    void updateDataLoading(float percent) override;
    float DataLoadingFill() override;
    // Advances the loading bar 3 s from now.
    void upDateTutDataLoad(float percent);
    void endDataLoading();
    void startDataLoading() {}
    void showMainPanel();
    void hideAllPanels();
    void showLoginPanel();
    void checkLogin();
    void GetActiveTables();
    void joinPublicTable(const std::string& tableId);
    void OnClickJoinPublicTable() { joinPublicTable(""); }
    bool IsOffline() const;
    bool havingValidGuestID() const;

    // Resuming a battle after login (controller event handlers).
    void OnActiveTableRetrieveSuccess(const std::optional<Jid>& table);
    void OnActiveTableRetrieveError(const std::string& text);
    void OnRejoinTableSuccess(const Jid& table, bool join);
    void OnRejoinTableError(const std::string& text);

    // The lobby scene's references.
    void setObjectReference();
    void SetMainPanelObjectRef(engine::GameObject* panel);
    void switchCurrentScreenOnMainMenu(ScreenEnum screen) override { currentScreen = screen; }

    // Dialogs, overlays and notices.
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override;
    void showDialog(const std::string& heading, const std::string& text, DialogType type,
                    const std::string& url, const std::string& playerId, const std::string& inappId,
                    const std::vector<DialogButtonType>& buttons) override;
    void showExitDialog(const std::string& tableId);
    void showWaitingForServerUI(const std::string& text) override;
    void hideWaitingForServerUI() override;
    void showToast(const std::string& message) override;
    void showNotification(const std::string& text, bool autoHide, NotificationType type) override;
    void hideNotification(NotificationType type) override;
    void showAlertDialog(const std::string& text) override;
    void OnJabberStateChange(XmppState state);
    void queueAdminMessage(const std::string& header, const std::string& message,
                           const std::string& msgType) override;
    void HandleOnAdminMsgReceived(const AdminMessageStruct& message);
    void showAdminMessage(const AdminMessageStruct& message);
    void HandleAdminMessageIfAny();
    std::size_t AdminQueueSize() const { return adminMsgQueue.size(); }
    void subscribeEvents();
    void unsubscribeEvents();
    // Logs the text; in a battle it asks the server for the table again, so
    // the battle is rebuilt from the server's state.
    void HandleException(const std::string& text) override;
    void HandleException(std::string_view text) override;

    // Back key, deep links, badges and billing.
    void HandleBackKey();
    void CheckForShowingAlertBadgeOnMainMenu();
    void UpdateIconGems() { UpdateGemsIcon.Raise(this); }
    void UpdateIconShop() { UpdateInAppIcon.Raise(this); }
    void UpdateIconDeck() { UpdateDeckIcon.Raise(this); }
    void UpdateIconSpell() { UpdateSpellIcon.Raise(this); }
    void FireTournamentBadgeEnable() { TournamentBadgeEnable.Raise(this); }
    void FireProcessDeepLinkAction();
    void DeepLinkProcessFire();
    void processDeepLink();
    void openMenu() override;
    void openCharDeatil(int id) override;
    void playGame() override;
    void chalangeFriend() override;
    void openLeaderBoard() override;
    void openAchivement() override;
    void openGameMessage() override;
    void openBattleReport() override;
    void joinTournamnet() override;
    void openOffer() override;
    void FBLoginDeepLink() override;
    void joinGame(const std::string& tableId);
    void InitStore() override;
    void showStore() { InitStore(); }
    void PurchaseProduct(const std::string& sku);
    void FireInventoryReceived() override { OnQueryInvertorySucceded.Raise(this); }
    WebViewManager* getWebView() override { return webViewManager; }
    void setWebView(WebViewManager* webView) { webViewManager = webView; }
    MatchMakingScreen* getMatchMakingScreen();
    static std::string GetCardHandText(HandType type);
    std::shared_ptr<engine::Sprite> getSpriteFromByteArray(const std::vector<std::uint8_t>& bytes);
    void disableTouchOnAllCanvas() { SetTouchOnAllCanvas(false); }
    void enableTouchOnAllCanvas() { SetTouchOnAllCanvas(true); }
    void showPanel(engine::GameObject& panel);
    void showPromos();
    void resetGameMsgBtn();
    void sendWatchVedio();
    void AssociateFb(bool isLogOut);
    void SetPushToken(const std::string& token);
    // A template instantiated under the object tagged "ParentPanel", or
    // nullptr when either is missing.
    engine::GameObject* instantiatePanel(const std::string& templateName);
    // Writes AvatarImage, when set, as "player_avatar.png" in the data folder.
    void saveImage();
    std::shared_ptr<engine::Texture> AvatarImage;
    // Operations the scenes bind that do nothing.
    void showGuestPanel() {}
    void onStart() {}
    void checkForLocPermission() {}
    void hideSettingsPanel() {}
    void showMsgDialog() {}
    void hideMsgDialog() {}
    void showRejoinTableDialog() {}
    void hideRejoinTableDialog() {}
    void HideDialog() {}
    void ShowDialog(const std::string&) {}
    void ShowRejoinTableDialog(const Jid&) {}
    void showTopNotification(const std::string&) {}

    // Where the badge check reads the controller's last product list.
    void SetProductSource(std::function<const InAppProductStruct*()> source) {
        productSource_ = std::move(source);
    }
    // Which server-supplied addresses the shell acts on.
    void SetAddressPolicy(AddressPolicy policy) { addressPolicy_ = std::move(policy); }

    // AppShell.
    std::shared_ptr<engine::Sprite> defaultImageSprite() override { return defaultImageSprite_; }
    LoadAssets* assetLoaderScript() override;

    // References handed over by the lobby scene.
    engine::Ref<engine::GameObject> dataLoadingPanelObj;
    engine::Ref<engine::GameObject> loadingPanelObj;
    engine::Ref<engine::GameObject> deckTutController;
    engine::Ref<engine::GameObject> deckCharUpgradeTutController;
    engine::Ref<engine::GameObject> mainPanelObj;
    engine::Ref<engine::GameObject> loginPanelObj;
    MainMenuView* mainMenu() const;
    HomePanel* centerPanel() const;

    // Made or found at start and kept for the run.
    MainApp* Mp = nullptr;
    NotificationBanner* notificationManager = nullptr;
    DialogHost* dialogManager = nullptr;
    ToastManagerScript* m_ToastManager = nullptr;
    WaitingOverlay* waitingServerUIScript = nullptr;
    MatchMakingCanvas* matchMakingcontroller = nullptr;
    engine::Ref<engine::GameObject> inAppObj;
    std::shared_ptr<engine::Material> grayScaleMaterial;

    int timeOutDurationForPackets = 0;
    ScreenEnum currentScreen = ScreenEnum::MAIN_MENU;
    bool isStartCalled = false;
    bool isUserLoggedIn = false;

    // The shell's own events, raised with the shell as sender.
    Event<MainApplication*, const GenericEventArgs1<ConsumeCharacterProductStruct>&>
        OnHandlePurchaseCharacterSuccess;
    Event<MainApplication*, const GenericEventArgs1<PurchaseCharacterErrorStruct>&>
        OnHandlePurchaseCharacterError;
    Event<MainApplication*, const GenericEventArgs1<ConsumeChestProductStruct>&>
        OnHandlePurchaseChestSuccess;
    Event<MainApplication*, const GenericEventArgs2<std::string, bool>&> OnHandlePurchaseChestError;
    Event<MainApplication*, const GenericEventArgs1<PurchaseCoinFromGemsStruct>&>
        OnHandlePurchaseCoinSuccess;
    Event<MainApplication*, const GenericEventArgs2<std::string, bool>&> OnHandlePurchaseCoinError;
    Event<MainApplication*, const GenericEventArgs1<TableData>&> OnHandleCreatePrivateTableSuccess;
    Event<MainApplication*, const GenericEventArgs3<std::string, SeatInfoStruct, bool>&>
        OnHandleTableUpdateReceived;
    Event<MainApplication*, const GenericEventArgs2<std::string, std::string>&>
        OnHandleJoinTournamentSuccess;
    Event<MainApplication*, const GenericEventArgs1<std::string>&> OnHandleJoinTournamentError;
    Event<MainApplication*> OnProductsReceived;
    Event<MainApplication*> OnLeaveTableSuccess;
    Event<MainApplication*> OnHandleCrownChestUpdate;
    Event<MainApplication*> OnQueryInvertorySucceded;
    Event<MainApplication*> UpdateSpellIcon;
    Event<MainApplication*> UpdateDeckIcon;
    Event<MainApplication*> UpdateInAppIcon;
    Event<MainApplication*> UpdateGemsIcon;
    Event<MainApplication*> TournamentBadgeEnable;

    // The badge markers' keys in the settings store.
    static constexpr std::string_view kGemsBadgeKey = "GotNewGems";
    static constexpr std::string_view kChestBadgeKey = "GotNewInappChest";
    static constexpr std::string_view kCharBadgeKey = "GotNewInappChar";
    static constexpr std::string_view kPromoBadgeKey = "GotNewInappPromo";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine loadMavrelScene();
    engine::Routine waitForCharacterToDownload(std::optional<Jid> table);
    engine::Routine StartHandler();
    engine::Routine DelayedDataLoad(float percent);
    void LoadNotificationCanvas();
    void LoadMatchMakingCanvas();
    void FindBillingObject();
    void RegisterRoles(bool on);
    bool BattleSceneShown();
    DataLoadingView* DataLoading() const;
    LegacyMenuPanel* MainMenuPanel() const;
    void ShowNoInternetDialog();
    void OnJoinPublicTableError(const std::string& text, bool buyGems, bool watchVideo);
    void OnPurchaseCoinError(const PurchaseCoinFromGemsStruct& record);
    void OnPurchaseCoinSuccess(const PurchaseCoinFromGemsStruct& record);
    void SetTouchOnAllCanvas(bool on);
    static const InAppProductStruct* ControllerProducts();

    KeyValueStore& chatIds_;
    std::deque<AdminMessageStruct> adminMsgQueue;
    std::shared_ptr<engine::Sprite> defaultImageSprite_;
    WebViewManager* webViewManager = nullptr;
    std::shared_ptr<engine::SceneLoad> mavrelSceneLoadAsync;
    bool isMavrelSceneLoading = false;
    engine::RoutineId characterWait_;
    AddressPolicy addressPolicy_;
    std::function<const InAppProductStruct*()> productSource_ = ControllerProducts;
    // Removers of the subscriptions unsubscribeEvents takes back, and of
    // those that stay for the shell's life.
    std::vector<std::function<void()>> removable_;
    std::vector<std::function<void()>> lasting_;
};

}  // namespace mavrel
