/*
 * Declares the fakes around the shell and the harness that puts them together. Most fakes record a
 * call as a line in the shared trace, and some answer the shell's questions from public fields
 * that a test sets beforehand. The harness owns the engine, the stores and the fakes for roles,
 * analytics and login, while templates and scenes create the fakes that are components. Start has
 * to run before the accessors for the shell, the hub or the panels are used.
 */
#pragma once

#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/LobbyScreens.h"
#include "app/shell/MainApplication.h"
#include "app/shell/ShellServices.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// Every fake of the shell's neighbours writes what it was asked as one line
// of this trace, in call order.
std::vector<std::string>& ShellTrace();
// The lines of the trace that begin with the prefix.
std::vector<std::string> TraceOf(const std::string& prefix);

// The trace line holds the heading, text and type of a dialog, and the vector keeps the whole
// struct for tests that need more.
class FakeDialogs : public engine::Component, public DialogHost {
public:
    void addDialogToUI(const DialogInfoStruct& info) override;
    bool isDialogShown() override { return shown; }
    void OnBackPressed() override { ShellTrace().push_back("dialog-back"); }
    std::vector<DialogInfoStruct> dialogs;
    // Only a test changes this: adding a dialog does not set it, and the back key does not clear
    // it.
    bool shown = false;
};

class FakeWaiting : public engine::Component, public WaitingOverlay {
public:
    void showWaitingUI(const std::string& m) override { ShellTrace().push_back("wait:" + m); }
    // The word does not begin with "wait", so a search for that prefix finds only the calls that
    // show the overlay.
    void hideWaitingUI() override { ShellTrace().push_back("hide-wait"); }
};

class FakeBanner : public engine::Component, public NotificationBanner {
public:
    void showNotification(const std::string& text, bool autoHide, NotificationType) override {
        // The notification type is not recorded. A text "Hi" that hides by itself gives
        // "banner:Hi|auto".
        ShellTrace().push_back("banner:" + text + (autoHide ? "|auto" : ""));
    }
    // Leaves no line, so the trace cannot show that a banner was removed.
    void ForcedRemoveNotification(NotificationType) override {}
};

class FakeDataLoading : public engine::Component, public DataLoadingView {
public:
    void changeLoadingText(const std::string& t) override { ShellTrace().push_back("text:" + t); }
    // Amounts add up and stop at a full bar: 0.7 and then 0.5 gives 1.0, not 1.2. Nothing here
    // lowers the value again.
    void FillBarTween(float f) override { fill = std::min(1.0f, fill + f); }
    float getCurrentImageFill() override { return fill; }
    bool shouldReloadScene() override { return waitingForData; }
    float fill = 0;
    // True from the start, so the view asks for a reload of the scene until a test says that the
    // data has come.
    bool waitingForData = true;
};

// Not a component: it lives inside FakeMenu, which hands out its address. Its lines are "home:"
// and the method's own name, spelled as in the interface.
class FakeHome : public HomePanel {
public:
    void joinMavrelTable() override { Add("joinMavrelTable"); }
    void joinPublicTable(const std::string& id) override { Add("joinPublicTable:" + id); }
    void onChallangeClicked() override { Add("onChallangeClicked"); }
    void OnLeaderBoardButtonClicked() override { Add("OnLeaderBoardButtonClicked"); }
    void OnAchievementButtonClicked() override { Add("OnAchievementButtonClicked"); }
    void OnMessageButtonClicked() override { Add("OnMessageButtonClicked"); }
    void OnBattleReportButtonClicked() override { Add("OnBattleReportButtonClicked"); }
    void OnTournamentClicked() override { Add("OnTournamentClicked"); }
    void resetGameMszBtn() override { Add("resetGameMszBtn"); }

private:
    static void Add(const std::string& what) { ShellTrace().push_back("home:" + what); }
};

// One component serves both menu interfaces, so the shell finds the same object whichever of them
// it looks for.
class FakeMenu : public engine::Component, public MainMenuView, public LegacyMenuPanel {
public:
    void checkPanelToOpen() override { ShellTrace().push_back("menu:checkPanelToOpen"); }
    bool disableWebView() override {
        // Written on every request, whatever the answer. The flag is not cleared, so the line
        // means that the menu was asked, not that a web view was closed.
        ShellTrace().push_back("menu:disableWebView");
        return webViewShown;
    }
    void HandleBackPressedMenuScreen() override { ShellTrace().push_back("menu:back"); }
    void openCharacterDeatil(int id) override {
        ShellTrace().push_back("menu:openCharacterDeatil:" + std::to_string(id));
    }
    // The pointer is valid only as long as this menu, which goes with its scene object.
    HomePanel* MenuPanelCenter() override { return &home; }
    // This call, showPanel and showPromos are accepted silently, so a test that compares the whole
    // trace does not depend on them.
    void SetScrollTouch(bool) override {}
    void hideAllPanels() override { ShellTrace().push_back("menu:hideAllPanels"); }
    void showPanel(engine::GameObject&) override {}
    void showPromos() override {}
    void OnTapjoyConnect() override { ShellTrace().push_back("menu:OnTapjoyConnect"); }
    FakeHome home;
    bool webViewShown = false;
};

// Canvas and screen in one object: the canvas returns itself as its screen, so both end in the
// same fake.
class FakeMatchMaking : public engine::Component,
                        public MatchMakingCanvas,
                        public MatchMakingScreen {
public:
    MatchMakingScreen* matchMakingScript() override { return this; }
    void DeactivatePanel() override { ShellTrace().push_back("matchmaking:off"); }
    // Silent here; a test that needs the private or public choice uses a double that records it.
    void enableMatchMaking(bool) override {}
};

// No purchase is ever completed: the store only notes that it was set up and which product was
// asked for.
class FakeBilling : public engine::Component, public BillingStore {
public:
    void MapAndInitializeStore() override { ShellTrace().push_back("billing:init"); }
    void PurchaseProduct(const std::string& sku) override {
        ShellTrace().push_back("billing:buy:" + sku);
    }
};

// The roles the battle scene and other screens register while they exist.
class FakeBattleRoles : public BattleNetworkOverlay,
                        public BattleCardPanel,
                        public CurrentMatchModel,
                        public BattleView,
                        public PopupHost,
                        public TournamentPanel {
public:
    void showNetworkLoading(const std::string& m) override { Add("overlay:" + m); }
    void disabelNetworkLoading() override { Add("overlay-off"); }
    bool isCardInfoPanelActivated() override { return cardPanel; }
    void OnCardPanelCloseBtnClick() override { Add("cards:close"); }
    void destroy() override { Add("model:destroy"); }
    // Empty unless a test sets a table, which stands for a battle model without one.
    std::optional<Jid> TableJid() override { return table; }
    void HandleLoggedOut(bool) override {}
    bool InTutorial() override { return tutorial; }
    bool IsAnyPopUpActive() override { return popup; }
    // The popup flag stays true after this call, as do the card and tournament flags after theirs,
    // so a second back key would meet the same state.
    void DisablePopUps() override { Add("popups:close"); }
    bool IsPanelActive() override { return tournament; }
    void DeactivatePanel() override { Add("tournament:off"); }
    void OpenTournamentScreen(bool forced) override {
        // The std::string is needed because two character pointers cannot be added. A call that is
        // not forced gives "tournament:open:0".
        Add(std::string("tournament:open:") + (forced ? "1" : "0"));
    }

    // All flags start as closed, so a test sets only those its case is about.
    bool cardPanel = false;
    bool tutorial = false;
    bool popup = false;
    bool tournament = false;
    std::optional<Jid> table;

private:
    static void Add(const std::string& what) { ShellTrace().push_back(what); }
};

class FakeShellAnalytics : public Analytics {
public:
    void LogAppLaunchEvent() override { ShellTrace().push_back("analytics:app_launch"); }
    void LogFirstLaunchEvent() override { ShellTrace().push_back("analytics:first_launch"); }
    void LogCheckFunctionAvailBeforeLoginEvent() override {
        ShellTrace().push_back("analytics:check_function_before_login");
    }
    void LogFunctionAvailBeforeLoginEvent() override {
        ShellTrace().push_back("analytics:function_available_before_login");
    }
    // Both amounts are dropped; a test sees only which id failed.
    void LogCoinsEarnedFail(const std::string& id, std::int64_t, std::int64_t) override {
        ShellTrace().push_back("analytics:coins_earned_fail:" + id);
    }
};

// Shares the "analytics:" prefix with the analytics fake, so one filter on that prefix covers the
// lines of both.
class FakeRouter : public EventLogger {
public:
    void Init(int mask) override {
        ShellTrace().push_back("analytics:init:" + std::to_string(mask));
    }
};

// Notes the platform login and reports nothing back, so with this fake no login goes on by itself.
// The name is made from the id: "42" gives "Guest_42".
class FakeLogin : public LoginOrchestration {
public:
    std::string getUserName(const std::string& id) override { return "Guest_" + id; }
    void LogoutFromGPGM() override {}
    void loginWithPlatformSupport(bool sync) override {
        ShellTrace().push_back(std::string("login:platform:") + (sync ? "1" : "0"));
    }
};

// The client's two scenes and the templates and canvases the shell expects,
// built from the fakes above, on an engine with a manual clock. The lobby
// scene's start makes the game-controller object with the shell; `Start`
// loads it and runs the first frame.
class ShellHarness {
public:
    // `withLogin`: a login orchestration fake is registered (no real login).
    explicit ShellHarness(bool withLogin = true, std::uint16_t chatPort = 1);
    ~ShellHarness();

    void Start();
    // Frames (in real time, a few seconds at most) until the controller's
    // login is through; false when it never was.
    bool StepUntilLoggedIn();
    // A frame is 33 ms of the engine's clock here, so three frames move it by 99 ms without
    // waiting in real time.
    void Frames(int count = 1) { kit.Frames(count, 33); }
    void StepFor(std::int64_t ms) { kit.StepFor(ms, 33); }

    // This and Hub follow static pointers without a check. The controller template creates the
    // shell, so neither may be called before Start.
    MainApplication& Shell() const { return *MainApplication::mApp; }
    MainApp& Hub() const { return *MainApp::m_mainApp; }
    FakeDialogs& Dialogs() const;
    // Returns a pointer because the panel can be missing, for example once another scene has
    // replaced the lobby.
    FakeDataLoading* DataLoading() const;
    FakeMenu* Menu() const;
    // The last dialog, as "heading|text|type".
    std::string LastDialog() const;
    std::vector<std::string> DialogLines() const;

    // Settings, configuration and network flag for the engine's life; gone
    // after the engine, so the controller's last steps still find them.
    struct Environment {
        Environment(ShellHarness& h, std::uint16_t chatPort);
        ~Environment();
    };

    // The order of these members matters, because they are built from top to bottom and destroyed
    // in reverse. The environment uses the folder, store and keys above it, and the engine below
    // it must be gone before the environment is.
    LogCapture log;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    // Empty until the environment's constructor fills it, since the key store needs the folder's
    // path.
    std::unique_ptr<ProtectedKeyStore> keys;
    Environment environment;
    engine::EngineTestKit kit;
    // The harness does not register this one; a test does so with a ScopedSeam for each role it
    // wants to exist.
    FakeBattleRoles roles;
    FakeShellAnalytics analytics;
    FakeRouter router;
    FakeLogin login;
    // Counts the runs of the controller template, so a test can tell whether a second lobby load
    // made another controller.
    int controllersMade = 0;
    int soundPlayersMade = 0;

private:
    // Declared after the fakes they point to, so the seams are released first and no registration
    // outlives its fake.
    ScopedSeam<Analytics> analyticsSeam_{analytics};
    ScopedSeam<EventLogger> routerSeam_{router};
    bool withLogin_;
};

}  // namespace mavrel
