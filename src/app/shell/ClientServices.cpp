#include "app/shell/ClientServices.h"

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/MainApplication.h"
#include "app/shell/ShellServices.h"
#include "core/characters/CharacterUIManager.h"
#include "core/media/AudioManagerTemplate.h"
#include "device/Billing.h"
#include "device/Config.h"
#include "device/DataFolder.h"
#include "engine/Engine.h"
#include "match/session/ZolviDemoGame.h"
#include "match/view/GameViewScreens.h"
#include "match/view/MainAppViewSession.h"
#include "platform/DeepLink.h"
#include "platform/PlatformLogin.h"
#include "platform/PlatformStore.h"
#include "platform/WebViewManager.h"
#include "platform/ZolviEventLogger.h"
#include "protocol/meta/ShellBadges.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/ChatServices.h"
#include "ui/lobby/ClientDialogActions.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/ControllerTutorialStarter.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/LobyButtonDownloadManager.h"
#include "ui/meta/MatchMakingTemplates.h"

namespace mavrel {

namespace {

class MatchModelAdapter final : public CurrentMatchModel, public TableChat {
public:
    void destroy() override {
        if (auto model = ZolviDemoGame::getInstance())
            model->destroy();
    }
    std::optional<Jid> TableJid() override {
        auto model = ZolviDemoGame::getInstance();
        if (!model || model->getTableId().empty())
            return std::nullopt;
        return Jid(model->getTableId());
    }
    std::vector<GameMessageStruct>* getTableChatVector() override {
        auto model = ZolviDemoGame::getInstance();
        return model ? &model->getTableChatVector() : nullptr;
    }
};

class DeepLinkAdapter final : public DeepLinkReader {
public:
    std::string getDeepLinkQueryData() override { return DeepLink::getDeepLinkQueryData(); }
    void PerformDeepLinkOnUrl(const std::string& link) override {
        if (auto* reader = DeepLink::Instance())
            reader->PerformDeepLinkOnUrl(link);
    }
};

// The shell's badges as the catalogue and the tournament records ask for
// them, whenever they arrive.
class ShellBadgesAdapter final : public ShellBadges {
public:
    ShellBadgesAdapter() { ShellBadges::Register(this); }
    ~ShellBadgesAdapter() override { ShellBadges::Register(nullptr); }
    ShellBadgesAdapter(const ShellBadgesAdapter&) = delete;
    ShellBadgesAdapter& operator=(const ShellBadgesAdapter&) = delete;

    void FireTournamentBadgeEnable() override {
        if (auto* shell = MainApplication::mApp)
            shell->FireTournamentBadgeEnable();
    }
    void CheckForShowingAlertBadgeOnMainMenu() override {
        if (auto* shell = MainApplication::mApp)
            shell->CheckForShowingAlertBadgeOnMainMenu();
    }
};

class EventLoggerAdapter final : public EventLogger {
public:
    void Init(int frameworkMask) override {
        ZolviEventLogger::Instance().Init(static_cast<EEventFrameworks>(frameworkMask));
    }
};

// The keys of a debug build, as the window's keyboard pressed them this frame.
class EngineDebugKeys final : public DebugKeys {
public:
    explicit EngineDebugKeys(engine::Engine& engine) : engine_(engine) {}
    bool KeyDown(char key) override { return engine_.GetInput().KeyDown(key); }

private:
    engine::Engine& engine_;
};

}  // namespace

namespace {

// The program's store on a desktop, where no real store runs: it offers every
// gem pack and offer the game asks about, at its plainly-test price, and signs
// its purchases with the stand-in signature our test server checks.
struct DesktopStore {
    DesktopStore() {
        billing.OfferEveryAskedProduct();
        BillingService::Install(&billing);
    }
    ~DesktopStore() {
        if (&BillingService::getInstance() == &billing)
            BillingService::Install(nullptr);
    }
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    DesktopBilling billing;
};

}  // namespace

struct ClientServices::Adapters {
    explicit Adapters(engine::Engine& engine) : debugKeys(engine) {}

    DesktopStore store;
    ShellBadgesAdapter badges;

    MatchModelAdapter match;
    DeepLinkAdapter deepLinks;
    EventLoggerAdapter events;
    MainAppViewSession viewSession;
    GameViewScreens viewScreens;
    ScopedSeam<CurrentMatchModel> matchSeam{match};
    ScopedSeam<TableChat> chatSeam{match};
    ScopedSeam<DeepLinkReader> deepLinkSeam{deepLinks};
    ScopedSeam<EventLogger> eventSeam{events};
    ScopedSeam<GameViewSession> viewSessionSeam{viewSession};
    ScopedSeam<MatchScreens> viewScreensSeam{viewScreens};
    ClientDialogActions dialogActions;
    ClientLoadingPanelServices loadingPanel;
    ScopedSeam<DialogActions> dialogActionsSeam{dialogActions};
    ScopedSeam<LoadingPanelServices> loadingPanelSeam{loadingPanel};
    WebViewManager* webView = nullptr;
    // The older main menu queues its lobby buttons' archives here.
    LobyButtonDownloadManager buttonDownloads{DataFolder::Path()};
    ScopedSeam<LobbyButtonDownloads> buttonDownloadsSeam{buttonDownloads};
    // The loading bar starts the first battle through it when it is due.
    ControllerTutorialStarter tutorialStarter;
    ScopedSeam<TutorialStarter> tutorialStarterSeam{tutorialStarter};
    EngineDebugKeys debugKeys;
#ifndef NDEBUG
    // Only a debug build logs out and in again from the keyboard.
    ScopedSeam<DebugKeys> debugKeysSeam{debugKeys};
#endif
};

ClientServices::ClientServices(engine::Engine& engine)
    : engine_(engine), adapters_(std::make_unique<Adapters>(engine)) {
    StartPlatformStore();
    StartPlatformLogin();
    RegisterLobbyTemplates(engine_);
    RegisterBattleScreenTemplates(engine_);
    RegisterMatchMakingTemplates(engine_);
    RegisterAudioManagerTemplate(engine_);
    // The client carries no character model of its own: every model comes
    // with the content bundles, so the catalogue is told the shipped list is
    // empty rather than finding no list at all.
    auto& resources = engine_.GetResources();
    if (!resources.GetText(CharacterUIManager::kShippedModelList))
        resources.AddText(std::string(CharacterUIManager::kShippedModelList), "");
    auto& holder = engine_.CreateObject("WebViewManager");
    adapters_->webView = &holder.AddComponent<WebViewManager>();
    holder.SetActive(false);
    engine_.KeepAlive(holder);
}

ClientServices::~ClientServices() = default;

void ClientServices::AttachShell(MainApplication& shell) {
    shell.setWebView(adapters_->webView);
    AddressPolicy policy;
    policy.gameHost = Config::Current().deepLinkHost;
    shell.SetAddressPolicy(std::move(policy));
}

}  // namespace mavrel
