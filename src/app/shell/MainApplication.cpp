// The shell's creation and start, its engine callbacks, the login hand-over
// and the lobby scene's references.
#include "app/shell/MainApplication.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/ShellServices.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/utils/Util.h"
#include "core/widgets/ToastManagerScript.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "ui/meta/StoreShared.h"

namespace mavrel {

MainApplication::MainApplication(KeyValueStore& chatIds) : chatIds_(chatIds) {}

// Clears the global pointer only while it still names this object, so destroying one shell cannot
// blank the pointer to another that has since taken its place.
MainApplication::~MainApplication() {
    if (mApp == this)
        mApp = nullptr;
}

void MainApplication::OnCreate() {
    adminMsgQueue.clear();
    auto& engine = GetEngine();
    engine.SetTargetFrameRate(30);
    // The fallback picture is optional: with no texture at that path defaultImageSprite_ stays
    // null, and defaultImageSprite() hands that null on. Otherwise the sprite covers the whole
    // texture with its pivot in the centre.
    if (auto texture = engine.GetResources().GetTexture(Const::defaultImagePath)) {
        defaultImageSprite_ = engine::Sprite::Create(
            texture,
            {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
            {0.5f, 0.5f});
    }
    timeOutDurationForPackets = 30;
    // The controller and its connection live on this object; a lobby reload
    // must not take them down with the scene.
    engine.KeepAlive(Object());
}

// The order matters. The folders are set before the controller is created and started, the
// canvases and the billing object exist before events are subscribed, and the login comes last,
// when mApp and the roles already point at this shell.
void MainApplication::OnStart() {
    AppData::SetFolders(DataFolder::Path());
    currentScreen = ScreenEnum::MAIN_MENU;
    // A controller that already exists is left alone, and Mp then stays null, so OnFrame steps
    // only a controller this shell made.
    if (MainApp::m_mainApp == nullptr) {
        Mp = &Object().AddComponent<MainApp>(chatIds_);
        Mp->Start();
    }
    // Made here, before any screen asks, so that every screen that greys a
    // control finds the one material the engine draws in greys.
    grayScaleMaterial = store::GreyScaleMaterial(GetEngine());
    LoadNotificationCanvas();
    FindBillingObject();
    LoadMatchMakingCanvas();
    // The screen never dims or sleeps: nothing to ask of a desktop here.
    subscribeEvents();
    mApp = this;
    isStartCalled = true;
    RegisterRoles(true);

    if (auto* router = Seam<EventLogger>::Instance())
        router->Init(1);
    if (auto* analytics = Seam<Analytics>::Instance()) {
        analytics->LogAppLaunchEvent();
        const auto& settings = AppSettings::Instance();
        // A first launch is one with no account of either kind stored yet.
        if (settings.GuestId().empty() && settings.GoogleAccountId().empty())
            analytics->LogFirstLaunchEvent();
    }
    startLogin();
    isUserLoggedIn = false;
}

void MainApplication::LoadNotificationCanvas() {
    auto& engine = GetEngine();
    // The manager pointer doubles as the "already made" mark, so a second call makes no second
    // canvas. Without the template the four pointers stay null, which is why users such as
    // HandleBackKey test them first.
    if (notificationManager == nullptr && engine.HasTemplate(kNotificationCanvas)) {
        if (auto* canvas = engine.Instantiate(kNotificationCanvas)) {
            canvas->SetActive(true);
            notificationManager = canvas->GetComponentInChildren<NotificationBanner>(true);
            dialogManager = canvas->GetComponentInChildren<DialogHost>(true);
            m_ToastManager = canvas->GetComponentInChildren<ToastManagerScript>(true);
            waitingServerUIScript = canvas->GetComponentInChildren<WaitingOverlay>(true);
            // The pointers taken above are plain ones into this canvas, so it has to survive scene
            // loads or they would dangle.
            engine.KeepAlive(*canvas);
        }
    }
}

void MainApplication::LoadMatchMakingCanvas() {
    auto& engine = GetEngine();
    if (matchMakingcontroller == nullptr && engine.HasTemplate(kMatchMakingCanvas)) {
        if (auto* canvas = engine.Instantiate(kMatchMakingCanvas)) {
            matchMakingcontroller = canvas->GetComponentInChildren<MatchMakingCanvas>(true);
            engine.KeepAlive(*canvas);
        }
    }
}

void MainApplication::FindBillingObject() {
    auto& engine = GetEngine();
    // The same constant serves as the tag to search for and as the template's name. An object
    // already in the scene wins; a new one is made only when the search finds nothing.
    engine::GameObject* billing = engine.FindWithTag(Const::TAG_INAPP_RESOURCE);
    if (billing == nullptr && engine.HasTemplate(Const::TAG_INAPP_RESOURCE)) {
        billing = engine.Instantiate(Const::TAG_INAPP_RESOURCE);
        if (billing != nullptr)
            billing->SetActive(true);
    }
    // Kept across scenes as the shell itself is: the store's inventory and
    // its answers outlive the battle scene, and nothing makes another.
    if (billing != nullptr)
        engine.KeepAlive(*billing);
    // May be null when there is neither an object nor a template; InitStore then does nothing.
    inAppObj = billing;
}

// Puts this object in, or takes it out of, all three interfaces through which other code reaches
// the shell. They are switched together so that none is left pointing at a shell that has gone.
void MainApplication::RegisterRoles(bool on) {
    Seam<Shell>::Register(on ? this : nullptr);
    AppShell::Register(on ? this : nullptr);
    ExceptionHandler::Register(on ? this : nullptr);
}

void MainApplication::OnFrame() {
    // An exception ends only the current frame's work: it is logged and the next frame runs as
    // usual. If Step throws, the back key is not looked at in that frame.
    try {
        if (Mp != nullptr)
            Mp->Step();
        if (GetEngine().GetInput().BackKeyDown())
            HandleBackKey();
    } catch (const std::exception& e) {
        Log::Errorf("shell frame: {}", e.what());
    }
}

void MainApplication::OnEnable() {
    // Enabling before OnStart has run does nothing, since the canvases and the controller are not
    // made yet; OnStart sets mApp itself.
    if (!isStartCalled)
        return;
    mApp = this;
    if (!Util::IsNetworkAvailable())
        showLoadingPanel("Reconnecting");
}

void MainApplication::OnDisable() {
    unsubscribeEvents();
}

void MainApplication::OnDestroy() {
    // Each entry undoes one subscription. They run before the shell goes away, so no event source
    // keeps a handler into a dead object.
    for (auto& remove : lasting_)
        remove();
    lasting_.clear();
    // The roles are withdrawn only by the shell that is still current. One that has been replaced
    // must not unregister its successor.
    if (mApp == this) {
        mApp = nullptr;
        RegisterRoles(false);
    }
}

// Goes on only when a controller exists and reports itself logged out, so a repeated call during a
// session starts no second login. The first analytics event counts every attempt, the second only
// those that pass this test.
void MainApplication::startLogin() {
    auto* analytics = Seam<Analytics>::Instance();
    if (analytics != nullptr)
        analytics->LogCheckFunctionAvailBeforeLoginEvent();
    auto* hub = MainApp::m_mainApp;
    if (hub == nullptr || !hub->isLoggedOut())
        return;
    if (analytics != nullptr)
        analytics->LogFunctionAvailBeforeLoginEvent();
    auto& settings = AppSettings::Instance();
    // When both kinds of account are stored the platform account wins, and the guest id is erased
    // before the login is chosen.
    if (!settings.GuestId().empty() && !settings.GoogleAccountId().empty())
        settings.SetGuestId("");
    if (auto* login = Seam<LoginOrchestration>::Instance()) {
        login->loginWithPlatformSupport(false);
        return;
    }
    // Without the platform's sign-in the client logs in as the device's
    // guest.
    hub->doLoginAsGuest("Guest_" + settings.GuestId(), "");
}

// Copies the lobby's references from the scene's initializer. Without one the old references stay
// as they are. The main panel is not among them; it arrives through SetMainPanelObjectRef.
void MainApplication::setObjectReference() {
    auto* init = GameInitializer::Instance;
    if (init == nullptr)
        return;
    dataLoadingPanelObj = init->dataLoadingPanelObj;
    deckTutController = init->deckTutController;
    deckCharUpgradeTutController = init->deckCharUpgradeTutController;
    loadingPanelObj = init->loadingPanelObj;
}

void MainApplication::SetMainPanelObjectRef(engine::GameObject* panel) {
    mainPanelObj = panel;
}

// Looked up anew on each call instead of cached, because the panel goes with the lobby scene.
// Callers must expect null, as in a battle or before the panel has been handed over.
MainMenuView* MainApplication::mainMenu() const {
    auto* panel = mainPanelObj.Get();
    return panel != nullptr ? panel->GetComponent<MainMenuView>() : nullptr;
}

// Null when either the panel or its menu component is missing, so one test at the caller covers
// the whole chain.
HomePanel* MainApplication::centerPanel() const {
    auto* menu = mainMenu();
    return menu != nullptr ? menu->MenuPanelCenter() : nullptr;
}

LegacyMenuPanel* MainApplication::MainMenuPanel() const {
    auto* panel = mainPanelObj.Get();
    return panel != nullptr ? panel->GetComponent<LegacyMenuPanel>() : nullptr;
}

DataLoadingView* MainApplication::DataLoading() const {
    auto* panel = dataLoadingPanelObj.Get();
    return panel != nullptr ? panel->GetComponent<DataLoadingView>() : nullptr;
}

LoadAssets* MainApplication::assetLoaderScript() {
    return GameInitializer::Instance != nullptr ? GameInitializer::Instance->assetLoaderScript
                                                : nullptr;
}

// A missing controller counts as offline, the same as one that is not logged in.
bool MainApplication::IsOffline() const {
    return MainApp::m_mainApp == nullptr || !MainApp::m_mainApp->IsLoggedIn();
}

bool MainApplication::havingValidGuestID() const {
    return !AppSettings::Instance().GuestId().empty();
}

}  // namespace mavrel
