// The back key, the deep-link actions, the main menu's badges, the billing
// glue and the small helpers other screens call.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/MainApplication.h"
#include "app/shell/ShellServices.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/FileHelper.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/lobby/LegacyPanelSupport.h"

#include <stdexcept>

namespace mavrel {

// One press closes one thing. The checks run from what lies on top to what lies beneath, and each
// branch that handles the key returns, so a dialog over a popup takes the first press and the
// popup the next. Moving a check changes which layer closes first.
void MainApplication::HandleBackKey() {
    if (dialogManager != nullptr && dialogManager->isDialogShown()) {
        dialogManager->OnBackPressed();
        return;
    }
    auto* tournament = Seam<TournamentPanel>::Instance();
    // Scene 0 is the lobby, so any other index is treated as the battle. This block always
    // returns, and the lobby checks below never run during a battle.
    if (ActiveSceneIndex() != 0) {
        if (tournament != nullptr && tournament->IsPanelActive()) {
            // The panel is closed first, then the scene change is asked for, and only then is the
            // tournament screen opened.
            tournament->DeactivatePanel();
            checkIfSwitchToMainScene(true, false);
            tournament->OpenTournamentScreen(false);
            return;
        }
        auto* cards = Seam<BattleCardPanel>::Instance();
        if (cards != nullptr && cards->isCardInfoPanelActivated()) {
            cards->OnCardPanelCloseBtnClick();
            return;
        }
        // With nothing open over the battle, the key asks before leaving instead of leaving at
        // once.
        showExitDialog("");
        return;
    }
    auto* menu = mainMenu();
    // A true result means the web view used up the key press, so nothing beneath it may react.
    if (menu != nullptr && menu->disableWebView())
        return;
    // The deck tutorials take no back key: it would close what they point at.
    if (auto* tutorial = deckTutController.Get();
        tutorial != nullptr && tutorial->ActiveInHierarchy())
        return;
    if (auto* tutorial = deckCharUpgradeTutController.Get();
        tutorial != nullptr && tutorial->ActiveInHierarchy())
        return;
    if (auto* popups = Seam<PopupHost>::Instance();
        popups != nullptr && popups->IsAnyPopUpActive()) {
        popups->DisablePopUps();
        return;
    }
    if (tournament != nullptr && tournament->IsPanelActive()) {
        tournament->DeactivatePanel();
        return;
    }
    // Reached only when no dialog, web view, tutorial, popup or tournament panel has taken the
    // key; the menu then decides what back means on its current screen.
    if (menu != nullptr)
        menu->HandleBackPressedMenuScreen();
}

// Compares the markers in the last product list with those stored in the settings and raises an
// icon event for each that is new. It leaves early while the main panel is hidden, without storing
// anything, so a new marker is still new at the next check.
void MainApplication::CheckForShowingAlertBadgeOnMainMenu() {
    auto* panel = mainPanelObj.Get();
    if (panel == nullptr || !panel->ActiveInHierarchy())
        return;
    // Null means either that no source is set or that no product list has arrived; both leave the
    // badges as they are.
    const InAppProductStruct* last = productSource_ ? productSource_() : nullptr;
    if (last == nullptr)
        return;
    const auto& products = *last;
    struct Group {
        std::string_view key;
        std::string marker;
        bool gems;
    };
    const Group groups[] = {{kGemsBadgeKey, products.gemsStr, true},
                            {kChestBadgeKey, products.chestStr, false},
                            {kCharBadgeKey, products.charStr, false},
                            {kPromoBadgeKey, products.promoStr, false}};
    auto& settings = AppSettings::Instance();
    for (const auto& group : groups) {
        // An empty marker announces nothing. With "a1" stored, a list carrying "a1" is skipped,
        // while "a2" is stored and raises the event once; the next check finds "a2" on both sides
        // and stays quiet.
        if (group.marker.empty() || group.marker == settings.GetValueOrDefault(group.key, ""))
            continue;
        // Stored and saved before the event is raised, so a handler that runs this check again
        // does not raise the same badge twice.
        settings.AddOrUpdateValue(group.key, group.marker);
        settings.Save();
        // Chest, character and promo markers share the shop icon, so a list with two new ones
        // among them raises that event twice.
        if (group.gems)
            UpdateIconGems();
        else
            UpdateIconShop();
    }
}

namespace {

// The controller keeps its last product list as the store handlers made it;
// before those handlers there is none.
template <class App>
const InAppProductStruct* LastProducts(const App& app) {
    // Decided at compile time for the given controller type: without a Products() member the first
    // branch is discarded and the result is always null.
    if constexpr (requires { app.Products(); }) {
        const auto& products = app.Products();
        // The pointer leads into the controller's own list, not to a copy, so callers should use
        // it at once and not keep it.
        return products ? &*products : nullptr;
    } else {
        return nullptr;
    }
}

}  // namespace

// The default for productSource_; SetProductSource can put another in its place. It looks the
// controller up at each call, so it can be installed before the controller exists.
const InAppProductStruct* MainApplication::ControllerProducts() {
    auto* hub = MainApp::m_mainApp;
    return hub != nullptr ? LastProducts(*hub) : nullptr;
}

void MainApplication::FireProcessDeepLinkAction() {
    // Stopping the routine of the same name first restarts the delay. Calls at 0 s and 1 s raise
    // the action once, at about 3 s, and not twice.
    StopRoutine("StartHandler");
    StartRoutine(StartHandler(), "StartHandler");
}

engine::Routine MainApplication::StartHandler() {
    // The wait hands control back to the engine, so frames go on during the two seconds and the
    // event is raised from a later one.
    co_await engine::WaitSeconds(2);
    DeepLinkProcessFire();
}

void MainApplication::DeepLinkProcessFire() {
    ProcessDeepLinkAction.Raise(this);
}

// Takes the launch link from the platform's reader, keeps it in the settings and acts on it only
// if the address policy allows it. Without a reader the stored link is left untouched.
void MainApplication::processDeepLink() {
    auto* reader = Seam<DeepLinkReader>::Instance();
    if (reader == nullptr)
        return;
    auto& settings = AppSettings::Instance();
    // The setting is overwritten even when the reader has nothing, so an earlier link is not
    // carried out a second time.
    settings.SetDeepLink(reader->getDeepLinkQueryData());
    const std::string link = settings.DeepLink();
    if (link.empty())
        return;
    if (!addressPolicy_.Allows(link)) {
        Log::Info("launch link is neither a game link nor a web page; dropped");
        // The refused link is also wiped from the settings, so that code reading it later does not
        // find it.
        settings.SetDeepLink("");
        return;
    }
    // The main panel is brought up before the link is carried out, because actions such as
    // playGame and openMenu work through that panel and do nothing without it.
    showMainPanel();
    reader->PerformDeepLinkOnUrl(link);
}

void MainApplication::openMenu() {
    if (auto* menu = mainMenu())
        menu->checkPanelToOpen();
}

void MainApplication::openCharDeatil(int id) {
    if (auto* menu = mainMenu())
        menu->openCharacterDeatil(id);
}

// This and the similar actions below reach the lobby's home panel through centerPanel(). When the
// lobby is not loaded they do nothing, and the request is not kept for later.
void MainApplication::playGame() {
    if (auto* home = centerPanel())
        home->joinMavrelTable();
}

void MainApplication::chalangeFriend() {
    if (auto* home = centerPanel())
        home->onChallangeClicked();
}

void MainApplication::openLeaderBoard() {
    if (auto* home = centerPanel())
        home->OnLeaderBoardButtonClicked();
}

void MainApplication::openAchivement() {
    if (auto* home = centerPanel())
        home->OnAchievementButtonClicked();
}

void MainApplication::openGameMessage() {
    if (auto* home = centerPanel())
        home->OnMessageButtonClicked();
}

void MainApplication::openBattleReport() {
    if (auto* home = centerPanel())
        home->OnBattleReportButtonClicked();
}

void MainApplication::joinTournamnet() {
    if (auto* home = centerPanel())
        home->OnTournamentClicked();
}

// Goes through the legacy menu component on the main panel, not the home panel, so it depends on
// that component being present.
void MainApplication::openOffer() {
    if (auto* legacy = MainMenuPanel())
        legacy->OnTapjoyConnect();
}

void MainApplication::FBLoginDeepLink() {
    if (auto* hub = MainApp::m_mainApp)
        (void)hub->isFbLoggedIn();
}

void MainApplication::joinGame(const std::string& tableId) {
    if (auto* home = centerPanel())
        home->joinPublicTable(tableId);
}

// Uses the billing object kept at start. A missing object or store component is passed over
// silently; an exception from the store is logged and goes no further, so the calling screen
// carries on.
void MainApplication::InitStore() {
    auto* billing = inAppObj.Get();
    if (billing == nullptr)
        return;
    try {
        if (auto* store = billing->GetComponent<BillingStore>())
            store->MapAndInitializeStore();
    } catch (const std::exception& e) {
        Log::Errorf("store initialisation: {}", e.what());
    }
}

void MainApplication::PurchaseProduct(const std::string& sku) {
    if (sku.empty())
        return;
    try {
        // Searches by tag at the time of purchase instead of using inAppObj, so it finds whichever
        // billing object is in the scene now.
        auto* billing = GetEngine().FindWithTag(Const::TAG_INAPP_RESOURCE);
        if (billing == nullptr)
            return;
        if (auto* store = billing->GetComponent<BillingStore>())
            store->PurchaseProduct(sku);
    } catch (const std::exception& e) {
        Log::Errorf("purchase: {}", e.what());
    }
}

MatchMakingScreen* MainApplication::getMatchMakingScreen() {
    return matchMakingcontroller != nullptr ? matchMakingcontroller->matchMakingScript() : nullptr;
}

std::string MainApplication::GetCardHandText(HandType type) {
    // The range test relies on Nothing being the lowest and Trail the highest enumerator. A value
    // cast from outside that range throws, so callers that pass on raw numbers must be ready for
    // it.
    if (type < HandType::Nothing || type > HandType::Trail)
        throw std::out_of_range("hand type " + std::to_string(static_cast<int>(type)));
    return std::string(HandTypeText(type));
}

std::shared_ptr<engine::Sprite> MainApplication::getSpriteFromByteArray(
    const std::vector<std::uint8_t>& bytes) {
    // The 100 by 100 size is only a starting value. The sprite's rectangle is taken from the
    // texture after decoding, so it follows the size the texture has by then.
    auto texture = std::make_shared<engine::Texture>(100, 100);
    std::string error;
    // A picture that cannot be decoded is logged, not thrown, and the caller still gets a sprite
    // made from the texture.
    if (!texture->Decode(bytes, &error))
        Log::Infof("picture not loaded: {}", error);
    return engine::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f});
}

// Switches input on every canvas group the engine finds, and the menu's scrolling separately
// through the menu itself. The calls are not counted: one enable undoes any number of disables.
void MainApplication::SetTouchOnAllCanvas(bool on) {
    for (auto* group : GetEngine().FindComponents<engine::CanvasGroup>())
        group->blocksRaycasts = on;
    if (auto* menu = mainMenu())
        menu->SetScrollTouch(on);
}

void MainApplication::showPanel(engine::GameObject& panel) {
    if (auto* legacy = MainMenuPanel())
        legacy->showPanel(panel);
}

void MainApplication::showPromos() {
    if (auto* legacy = MainMenuPanel())
        legacy->showPromos();
}

engine::GameObject* MainApplication::instantiatePanel(const std::string& templateName) {
    return InstantiateUnderParentPanel(GetEngine(), templateName);
}

void MainApplication::saveImage() {
    if (AvatarImage == nullptr)
        return;
    // Encoded completely before the file is written. The fixed name means a new picture replaces
    // the one before.
    const auto png = AvatarImage->EncodePng();
    FileHelper::WriteAllBytes((DataFolder::Path() / "player_avatar.png").string(), png);
}

void MainApplication::resetGameMsgBtn() {
    if (auto* home = centerPanel())
        home->resetGameMszBtn();
}

void MainApplication::sendWatchVedio() {
    if (auto* hub = MainApp::m_mainApp)
        hub->SendWatchVedio(std::string(AppData::PLATFORM), AppData::VERSION());
}

void MainApplication::AssociateFb(bool isLogOut) {
    if (auto* hub = MainApp::m_mainApp)
        hub->FbSyncWithServer(isLogOut);
}

void MainApplication::SetPushToken(const std::string& token) {
    // The setting comes first because the controller's call takes no token argument. Without a
    // controller the token is still stored.
    AppSettings::Instance().SetPushToken(token);
    if (auto* hub = MainApp::m_mainApp)
        hub->SetPushToken();
}

}  // namespace mavrel
