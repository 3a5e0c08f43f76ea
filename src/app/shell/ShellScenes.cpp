// The shell's two scene changes (lobby to battle and back), the lobby's
// loading panels and the resumption of a battle after login.
#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/characters/CharacterUIManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"

namespace mavrel {

namespace {

// Called by both ways back to the lobby, the scene reload and the login retry. The explicit
// int32_t fixes the type of the stored value, whatever type the constant has.
void StoreMainPanelChoice() {
    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(Const::LOAD_PANEL, std::int32_t{Const::PANEL_MAIN});
    settings.Save();
}

}  // namespace

// The shell treats index 0 as the lobby and 1 as the battle; the numeric comparisons in its
// methods rest on that.
int MainApplication::ActiveSceneIndex() {
    return GetEngine().ActiveSceneIndex();
}

bool MainApplication::BattleSceneShown() {
    return ActiveSceneIndex() == 1;
}

// Starts preloading the battle but does not show it. Repeated calls are harmless: a running
// preload or a battle already on screen ends the call here.
void MainApplication::switchToMavrelScene() {
    if (isMavrelSceneLoading || BattleSceneShown())
        return;
    StartRoutine(loadMavrelScene(), "loadMavrelScene");
}

engine::Routine MainApplication::loadMavrelScene() {
    isMavrelSceneLoading = true;
    auto load = GetEngine().LoadSceneAsync(kBattleScene);
    if (load != nullptr) {
        // Activation is held back, so the loaded scene stays hidden until OnShowGameTable or
        // StartGame allows it.
        load->allowActivation = false;
        // Stored before the wait, so that either method can release the scene while it is still
        // loading. The routine keeps its own copy, which stays valid when the member is reset. If
        // no load was started, the member keeps its value and only the flag is cleared.
        mavrelSceneLoadAsync = load;
        co_await engine::WaitFor(load);
    }
    isMavrelSceneLoading = false;
}

void MainApplication::loadScene(int index) {
    GetEngine().LoadScene(index);
}

// Releases the preloaded battle if there is one and it is not yet shown; otherwise it loads scene
// 1 directly, even when the battle is already on screen. The tagged controller is kept alive
// first, because the scene change would otherwise take it away.
void MainApplication::OnShowGameTable() {
    auto& engine = GetEngine();
    if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
        engine.KeepAlive(*controller);
    if (!BattleSceneShown() && mavrelSceneLoadAsync != nullptr) {
        mavrelSceneLoadAsync->allowActivation = true;
        // A released load is spent: dropping the handle makes a later call load the scene directly
        // instead of activating it again.
        mavrelSceneLoadAsync.reset();
        return;
    }
    engine.LoadScene(1);
}

// Unlike OnShowGameTable it has no direct load to fall back on: with nothing preloaded, only the
// controller is kept alive.
void MainApplication::StartGame() {
    auto& engine = GetEngine();
    if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
        engine.KeepAlive(*controller);
    if (mavrelSceneLoadAsync != nullptr)
        mavrelSceneLoadAsync->allowActivation = true;
}

// Forgets the preload without activating it, so the next OnShowGameTable takes the direct load.
void MainApplication::disableMavrelSceneSync() {
    mavrelSceneLoadAsync.reset();
}

void MainApplication::ShowNoInternetDialog() {
    showDialog("No Network Connection", "Internet Is Not Available.", DialogType::NO_INTERNET);
}

void MainApplication::setToMainScene(bool /*showNoConnectionDialog*/) {
    StoreMainPanelChoice();
    // Both checks must pass before a login starts; the flag is read first, so Util's check runs
    // only when the flag is true. Whatever the result, the match model is destroyed and the lobby
    // loaded afterwards.
    if (DeviceNetworkInformation::IsNetworkAvailable.load() && Util::IsNetworkAvailable())
        startLogin();
    else
        ShowNoInternetDialog();
    if (auto* model = Seam<CurrentMatchModel>::Instance())
        model->destroy();
    GetEngine().LoadScene(0);
}

// Forced calls always return to the lobby. Otherwise, outside the lobby the hub must agree, and a
// missing hub counts as agreement; inside the lobby the loading view decides between a reload and
// a login retry.
void MainApplication::checkIfSwitchToMainScene(bool isForceUpdate, bool showNoConnectionDialog) {
    if (isForceUpdate) {
        setToMainScene(showNoConnectionDialog);
        return;
    }
    auto* hub = MainApp::m_mainApp;
    if (ActiveSceneIndex() != 0) {
        if (hub == nullptr || hub->shouldSwtichToMainScene())
            setToMainScene(showNoConnectionDialog);
        return;
    }
    auto* loading = DataLoading();
    // Mind the direction: shouldReloadScene() returning true keeps the current lobby, while false
    // or a missing view leads to setToMainScene.
    if (loading == nullptr || !loading->shouldReloadScene()) {
        setToMainScene(showNoConnectionDialog);
        return;
    }
    // No data has arrived yet: the lobby stays and only the login is taken
    // up again.
    StoreMainPanelChoice();
    const bool online = DeviceNetworkInformation::IsNetworkAvailable.load();
    if (online || !showNoConnectionDialog) {
        // A hub that is not logged out is left alone, so a login that is running or complete is
        // not started again.
        if (hub == nullptr || !hub->isLoggedOut())
            return;
        if (online)
            startLogin();
        else
            ShowNoInternetDialog();
        return;
    }
    ShowNoInternetDialog();
}

void MainApplication::leaveStalledBattle() {
    // The plain check keeps a running battle in its scene, and this one is
    // frozen for good: the return is forced. Offline, the return itself
    // says so; online the dialog still tells the player why the battle
    // ended.
    const bool online =
        DeviceNetworkInformation::IsNetworkAvailable.load() && Util::IsNetworkAvailable();
    setToMainScene(true);
    // Offline, setToMainScene has already shown this dialog; the test keeps it from appearing
    // twice.
    if (online)
        ShowNoInternetDialog();
}

// Works in the battle scene only; in the lobby the call has no effect. hideLoadingPanel covers
// both scenes.
void MainApplication::showLoadingPanel(const std::string& message) {
    if (!BattleSceneShown())
        return;
    if (auto* overlay = Seam<BattleNetworkOverlay>::Instance())
        overlay->showNetworkLoading(message);
}

void MainApplication::hideLoadingPanel() {
    if (BattleSceneShown()) {
        if (auto* overlay = Seam<BattleNetworkOverlay>::Instance())
            overlay->disabelNetworkLoading();
        return;
    }
    if (auto* panel = loadingPanelObj.Get())
        panel->SetActive(false);
}

void MainApplication::changeLoadingText(const std::string& text) {
    auto* panel = dataLoadingPanelObj.Get();
    // Text sent while the panel is hidden is lost, not kept for the next time it is shown.
    if (panel == nullptr || !panel->ActiveInHierarchy())
        return;
    if (auto* loading = panel->GetComponent<DataLoadingView>())
        loading->changeLoadingText(text);
}

void MainApplication::updateDataLoading(float percent) {
    if (auto* loading = DataLoading())
        loading->FillBarTween(percent / 100);
}

float MainApplication::DataLoadingFill() {
    auto* loading = DataLoading();
    // A missing view reads as an empty bar, which keeps admin notices queued.
    return loading != nullptr ? loading->getCurrentImageFill() : 0.0f;
}

void MainApplication::upDateTutDataLoad(float percent) {
    StartRoutine(DelayedDataLoad(percent), "upDateTutDataLoad");
}

engine::Routine MainApplication::DelayedDataLoad(float percent) {
    co_await engine::WaitSeconds(3);
    updateDataLoading(percent);
}

void MainApplication::endDataLoading() {
    if (auto* panel = dataLoadingPanelObj.Get())
        panel->SetActive(false);
}

void MainApplication::hideAllPanels() {
    if (auto* panel = mainPanelObj.Get(); panel != nullptr && panel->ActiveInHierarchy()) {
        if (auto* legacy = MainMenuPanel())
            legacy->hideAllPanels();
        panel->SetActive(false);
    }
    if (auto* login = loginPanelObj.Get(); login != nullptr && login->ActiveInHierarchy())
        login->SetActive(false);
}

void MainApplication::showLoginPanel() {
    if (auto* panel = mainPanelObj.Get(); panel != nullptr && panel->ActiveInHierarchy()) {
        if (auto* legacy = MainMenuPanel())
            legacy->hideAllPanels();
        panel->SetActive(false);
    }
}

// Outside the lobby the panel cannot be shown, so the call becomes an unforced return, and the
// pending deep link is not processed. In the lobby the link is processed only after the panel is
// up.
void MainApplication::showMainPanel() {
    hideAllPanels();
    endDataLoading();
    if (ActiveSceneIndex() != 0) {
        checkIfSwitchToMainScene(false, true);
        return;
    }
    if (GameInitializer::Instance != nullptr) {
        if (auto* panel = GameInitializer::Instance->mainPanel.Get())
            panel->SetActive(true);
    }
    FireProcessDeepLinkAction();
}

void MainApplication::checkLogin() {
    auto& settings = AppSettings::Instance();
    if (!settings.FacebookAccessToken().empty())
        return;
    auto* hub = MainApp::m_mainApp;
    if (settings.GuestId().empty() || hub == nullptr || (!hub->IsLoggedIn() && !hub->IsLoggingIn()))
        showLoginPanel();
    else
        showLoadingPanel("Joining Table..");
}

void MainApplication::GetActiveTables() {
    showLoadingPanel("Searching previous tables");
}

void MainApplication::joinPublicTable(const std::string& tableId) {
    // The home panel's join is the controller's public join.
    if (auto* home = centerPanel())
        home->joinPublicTable(tableId);
    showLoadingPanel("Joining table");
}

void MainApplication::OnActiveTableRetrieveSuccess(const std::optional<Jid>& table) {
    hideLoadingPanel();
    // Ends a wait left from an earlier answer, so that two routines do not both rejoin a table.
    StopRoutine(characterWait_);
    if (table.has_value()) {
        changeLoadingText("Retrieving previous game");
        characterWait_ =
            StartRoutine(waitForCharacterToDownload(table), "waitForCharacterToDownload");
        return;
    }
    // Success without a table means there is no battle to resume: the bar moves to 10 percent, the
    // hub is told the answer has arrived, and a scene other than the lobby is left.
    updateDataLoading(10);
    if (auto* hub = MainApp::m_mainApp)
        hub->SetActiveTableReceived(true);
    if (ActiveSceneIndex() != 0)
        GetEngine().LoadScene(0);
}

void MainApplication::OnActiveTableRetrieveError(const std::string&) {
    hideLoadingPanel();
}

// The table is taken by value because the routine outlives the event's argument. The search for
// the manager is repeated at each fixed step, since it may not exist yet, and there is no time
// limit: only loaded models or StopRoutine end the wait.
engine::Routine MainApplication::waitForCharacterToDownload(std::optional<Jid> table) {
    for (;;) {
        auto* characters = CharacterUIManager::Find();
        if (characters != nullptr && characters->IsAllModelLoaded())
            break;
        co_await engine::NextFixedStep();
    }
    co_await engine::WaitSeconds(1);
    if (table.has_value()) {
        // The hub is looked up after the waits, because it may have gone in the meantime.
        if (auto* hub = MainApp::m_mainApp)
            hub->RejoinTable(*table, true);
    }
}

// Only starts the preload; the battle appears once OnShowGameTable releases it. After a resync
// inside the battle, switchToMavrelScene returns at once.
void MainApplication::OnRejoinTableSuccess(const Jid&, bool) {
    hideLoadingPanel();
    switchToMavrelScene();
}

void MainApplication::OnRejoinTableError(const std::string&) {
    hideLoadingPanel();
    showMainPanel();
}

}  // namespace mavrel
