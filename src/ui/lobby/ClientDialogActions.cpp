/*
 * Carries out what the dialog buttons ask for by passing each press on to the app controller, the
 * shell, the login object or the engine. Nothing is kept between presses: the small helpers look
 * their targets up anew, and a result that may be null is checked before use. The plain login and
 * retry buttons first tell the controller that the player asked, and only then start the login.
 */
#include "ui/lobby/ClientDialogActions.h"

#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "engine/Engine.h"
#include "match/session/ZolviDemoGame.h"
#include "platform/DeepLink.h"
#include "ui/lobby/MainMenu.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"

namespace mavrel {

namespace {

MainApp* App() {
    return MainApp::m_mainApp;
}

MainApplication* ShellApp() {
    return MainApplication::mApp;
}

// A login the player pressed for goes at once, not after the wait that
// follows a failed attempt.
void PlayerAsksToLogIn() {
    if (auto* app = App())
        app->LoginAskedByPlayer();
}

LoginOrchestration* Login() {
    return Seam<LoginOrchestration>::Instance();
}

}  // namespace

void ClientDialogActions::PerformDeepLinkOnUrl(const std::string& url) {
    if (auto* links = DeepLink::Instance())
        links->PerformDeepLinkOnUrl(url);
}

void ClientDialogActions::MarkRateUsShown() {
    AppSettings::Instance().SetIsRateUsShown(true);
}

void ClientDialogActions::ReplyInvite(const std::string& tableId, const std::string& playerId,
                                      bool accept) {
    if (auto* app = App())
        app->replyInviteToPrivateTable(InviteReply{tableId, playerId, accept, {}});
}

void ClientDialogActions::ShowWaitingForServer(const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI(text);
}

int ClientDialogActions::ActiveSceneIndex() {
    return engine::Engine::Current().ActiveSceneIndex();
}

void ClientDialogActions::LoadScene(int index) {
    engine::Engine::Current().LoadScene(index);
}

void ClientDialogActions::ConvertGemsToCoins(const std::string& inappId) {
    auto* app = App();
    if (app == nullptr)
        return;
    // Logged before the request, so the balances are those from before the exchange; with no user
    // they are logged as 0 and the purchase is still sent.
    if (auto* analytics = Seam<Analytics>::Instance()) {
        auto* user = app->GetCurrentUser();
        analytics->LogCoinsConversionStarted(inappId, user != nullptr ? user->Gems() : 0,
                                             user != nullptr ? user->Money() : 0);
    }
    PurchaseCoinFromGemsStruct purchase;
    purchase.id_ = inappId;
    app->SendConvertGemsPurchase(purchase);
}

void ClientDialogActions::LeavePrivateTable() {
    auto* shell = ShellApp();
    auto* app = App();
    if (shell == nullptr || app == nullptr)
        return;
    // The cast gives null when another kind of controller is in place. The leave request then
    // still goes out, with an empty table id.
    auto* controller =
        dynamic_cast<matchmaking::MatchMakingController*>(shell->matchMakingcontroller);
    auto* screen = controller != nullptr ? controller->Screen() : nullptr;
    app->leaveTable(screen != nullptr ? screen->tableId_ : std::string());
}

void ClientDialogActions::HandleSwitchAccount(bool useGoogle) {
    if (auto* app = App())
        app->handleSwitchAccountCase(useGoogle);
}

void ClientDialogActions::StartLogin() {
    PlayerAsksToLogIn();
    if (auto* shell = ShellApp())
        shell->startLogin();
}

void ClientDialogActions::CloseMatchMaking() {
    auto* shell = ShellApp();
    if (shell != nullptr && shell->matchMakingcontroller != nullptr)
        shell->matchMakingcontroller->DeactivatePanel();
}

void ClientDialogActions::RetryConnection() {
    // The order counts: the player's wish is reported first, a session still open is closed, and
    // only then does the shell switch scenes and log in again.
    PlayerAsksToLogIn();
    if (auto* app = App(); app != nullptr && app->IsLoggedIn())
        app->DoLogout(false);
    // The content bundles are held by no scene object here, so there is
    // nothing of theirs to destroy.
    if (auto* shell = ShellApp()) {
        shell->checkIfSwitchToMainScene(true, true);
        shell->startLogin();
    }
}

// Has three outcomes: quit in scene 0 or in a tutorial; switch to the main scene when the game
// model or the controller is absent or the player is logged out; otherwise leave the table. In the
// last case no scene change is asked for here.
void ClientDialogActions::ExitFromDialog() {
    auto& engine = engine::Engine::Current();
    auto* battle = Seam<BattleView>::Instance();
    if (engine.ActiveSceneIndex() == 0 || (battle != nullptr && battle->InTutorial())) {
        engine.Quit();
        return;
    }
    auto model = ZolviDemoGame::getInstance();
    auto* app = App();
    if (model == nullptr || app == nullptr || app->isLoggedOut()) {
        if (auto* shell = ShellApp())
            shell->checkIfSwitchToMainScene(true, false);
        return;
    }
    model->leaveTable();
}

void ClientDialogActions::OpenGemsShop() {
    auto* shell = ShellApp();
    // A dynamic_cast of null is null, so a missing menu and one of another type both end in doing
    // nothing.
    if (auto* menu = shell != nullptr ? dynamic_cast<MainMenu*>(shell->mainMenu()) : nullptr)
        menu->OnGemsBtnToggleChanged(true);
}

void ClientDialogActions::LoginAsGuest() {
    PlayerAsksToLogIn();
    if (auto* login = Login())
        login->GPGLoginCancelCase();
}

void ClientDialogActions::RetryGoogleLogin() {
    PlayerAsksToLogIn();
    auto* app = App();
    // Without a controller the argument is false, the same as for a logged-out player.
    if (auto* login = Login())
        login->loginWithPlatformSupport(app != nullptr && !app->isLoggedOut());
}

void ClientDialogActions::RetryLoginAfterSignInIssue() {
    if (auto* app = App())
        app->ResetLoginRetryState();
    // Saved before the scene load is asked for, so the panel choice is already stored when scene 0
    // starts.
    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(Const::LOAD_PANEL, std::int32_t{Const::PANEL_MAIN});
    settings.Save();
    engine::Engine::Current().LoadScene(0);
    // Passes true whatever the login state, unlike RetryGoogleLogin.
    if (auto* login = Login())
        login->loginWithPlatformSupport(true);
}

}  // namespace mavrel
