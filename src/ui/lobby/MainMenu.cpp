/*
 * Drives the lobby's strip of five panels and its top bar. A bar toggle or a request to open a
 * panel ends in resetMenuTween, which wakes panels and starts the scroll tween; onTweenFinished
 * then hides panels out of view, and OnHorizontalScrollFinished records the screen and lights its
 * toggle. The tween's target, scrollRectTween->to, is the shared state: badges, hiding and the
 * current screen are decided from it. Player and server data arrive through subscriptions made in
 * OnEnable and dropped in OnDisable. Labels and the info button wait until OnStart has set
 * isStartCalled.
 */
#include "ui/lobby/MainMenu.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/format/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "match/session/AppDelegate.h"
#include "platform/DeepLink.h"
#include "platform/WebViewManager.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/TreeBuilding.h"

#include <string_view>

namespace mavrel {

namespace {

using tree::SetShown;
using tree::SetText;

constexpr std::string_view kNewCharKey = "GotNewChar";
constexpr std::string_view kNewSpellKey = "GotNewSpell";

// Only the exact text "true" counts as set; a key that was never stored reads as empty and so as
// off.
bool StoredFlag(std::string_view key) {
    return AppSettings::Instance().GetValueOrDefault(key, "") == "true";
}

void StoreFlag(std::string_view key, const char* value) {
    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(key, std::string(value));
    settings.Save();
}

void Activate(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.Get(); o != nullptr && !o->ActiveSelf())
        o->SetActive(true);
}

void TurnOn(const engine::Ref<engine::Toggle>& toggle) {
    if (auto* t = toggle.Get())
        t->SetIsOn(true);
}

// Finds a small role that another screen implements under the panel, so this menu need not know
// the concrete class. Returns null when the panel or the role is missing, and callers must check.
template <class Role>
Role* RoleBelow(const engine::Ref<engine::GameObject>& panel) {
    auto* object = panel.Get();
    return object != nullptr ? object->GetComponentInChildren<Role>(true) : nullptr;
}

}  // namespace

float MainMenu::PositionOf(ScreenStates screen) {
    switch (screen) {
        case ScreenStates::GEMS_SHOP_SCREEN:
            return gemsShopScrollPos;
        case ScreenStates::CARD_SHOP:
            return characterShopPos;
        case ScreenStates::MAIN_CENTER_SCREEN:
            return mainMenuScrollPos;
        case ScreenStates::DECK_SCREEN:
            return characterDeckScrollPos;
        case ScreenStates::SPELL_DECK_SCREEN:
            return spellDeckScrollPos;
        default:
            return -1;
    }
}

// Where the strip is heading, not where the bar stands right now: halfway from 0.5 to 0.75 it
// already answers 0.75. Without a tween it answers home.
float MainMenu::TargetPosition() const {
    auto* tween = scrollRectTween.Get();
    return tween != nullptr ? tween->to : mainMenuScrollPos;
}

MainMenuCenterScript* MainMenu::CenterScript() const {
    auto* panel = MenuPanel.Get();
    return panel != nullptr ? panel->GetComponent<MainMenuCenterScript>() : nullptr;
}

engine::ScrollBar* MainMenu::HorizontalBar() const {
    auto* view = scrollRect.Get();
    return view != nullptr ? view->horizontalBar.Get() : nullptr;
}

HomePanel* MainMenu::MenuPanelCenter() {
    return CenterScript();
}

// Chest info that is already there is pushed by hand first, because a subscription reports only
// later events; GameStuff gets the same treatment at the end. Without an app nothing is subscribed
// at all.
void MainMenu::OnEnable() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    if (auto* center = CenterScript(); center != nullptr && app->ChestInfo().has_value())
        center->updateChestBoxvalue(*app->ChestInfo());
    if (auto* hub = dynamic_cast<AppDelegate*>(app->getAppDelegate()))
        subscriptions_.AddController(
            *app, hub->OnPlayerMoneyUpdateNotification,
            [this](const std::string& text) { ShowPlayerMoneyUpdateNotification(text); });
    // The change may mean a different user object, so the user subscription is moved to the
    // current one before the labels are refreshed.
    subscriptions_.AddController(*app, app->PropertyChanged, [this](const std::string&) {
        SubscribeCurrentUser();
        updateCurrentUser();
    });
    subscriptions_.AddController(*app, app->OnGameStuffSuccess,
                                 [this](const GameStuffData& data) { updateInfoButton(data); });
    subscriptions_.AddController(*app, app->OnChestInfoSuccess,
                                 [this](const ChestInfoTaskData& data) {
                                     if (auto* center = CenterScript())
                                         center->updateChestBoxvalue(data);
                                 });
    subscriptions_.AddController(*app, app->OnOpenChestSuccess,
                                 [this](const OpenChestTaskData& data) {
                                     if (auto* center = CenterScript())
                                         center->updateOpenChest(data);
                                 });
    if (auto* shell = MainApplication::mApp) {
        // Compares addresses only and does not read through the captured pointer, so it can be
        // asked after that shell is gone.
        auto alive = [shell] { return MainApplication::mApp == shell; };
        subscriptions_.Add(
            shell->UpdateDeckIcon, [this](MainApplication*) { updateDeckIcon(); }, alive);
        subscriptions_.Add(
            shell->UpdateSpellIcon, [this](MainApplication*) { updateSpellIcon(); }, alive);
        subscriptions_.Add(
            shell->UpdateInAppIcon, [this](MainApplication*) { updateStoreIcon(); }, alive);
        subscriptions_.Add(
            shell->UpdateGemsIcon, [this](MainApplication*) { updateGemsIcon(); }, alive);
    }
    SubscribeCurrentUser();
    // Comes after the shell subscriptions above: the check raises badge events, and this menu
    // would miss them if it listened later.
    CheckForShowingAlertBadgeOnMainMenu();
    if (app->GameStuff().has_value())
        UpdateServerControlledButton(*app->GameStuff());
}

void MainMenu::OnDisable() {
    subscriptions_.Clear();
    userSubscription_.Clear();
}

// Keeps the user's handler in a list of its own, so it can be replaced without dropping the app
// and shell handlers. Clearing first means that repeated calls leave a single handler, and that
// the old user's one ends even when no user is left.
void MainMenu::SubscribeCurrentUser() {
    userSubscription_.Clear();
    auto* app = MainApp::m_mainApp;
    auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
    if (user == nullptr)
        return;
    // The subscription holds the user, which may be replaced meanwhile.
    userSubscription_.Add(
        user->PropertyChanged, [this](const Friend&, std::string_view) { updateCurrentUser(); },
        [user] { return true; });
}

// Order matters: resetPanels lays the strip out, then isStartCalled is set, and only then can
// updateCurrentUser write the labels and applyInfoBtnTexture show a picture that arrived before
// the start.
void MainMenu::OnStart() {
    updateDeckIcon();
    updateSpellIcon();
    resetPanels();
    isStartCalled = true;
    updateCurrentUser();
    if (auto* tween = scrollRectTween.Get())
        tween->to = mainMenuScrollPos;
    applyInfoBtnTexture();
    auto* shell = MainApplication::mApp;
    if (shell != nullptr && shell->currentScreen != ScreenEnum::TOURNAMENT)
        shell->HandleAdminMessageIfAny();
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogMainMenuStart(EEvent::main_menu_start);
    if (shell != nullptr)
        shell->CheckForShowingAlertBadgeOnMainMenu();
}

// Takes the content's present width as the width of one panel and afterwards widens the content to
// four times that. It must therefore run once per layout: with a width of 1000, a second run would
// read 4000 and spread the panels four times too far.
void MainMenu::resetPanels() {
    auto* content = parentPanel.Get();
    if (content == nullptr)
        return;
    const auto size = content->GetTransform().rectSize;
    const float w = size.x;
    panelWidth = w;
    const struct {
        const engine::Ref<engine::GameObject>& panel;
        float x;
    } offsets[] = {{DeckPanel, w}, {StorePanel, -w}, {gemsPanel, -2 * w}, {spellPanel, 2 * w}};
    // With w = 1000 the gems shop goes to -2000, the card shop to -1000, the deck to 1000 and the
    // spell deck to 2000. MenuPanel is not moved, so home has to stand at the middle already.
    for (const auto& [panel, x] : offsets) {
        if (auto* p = panel.Get())
            p->GetTransform().localPosition = {x, 0, 0};
    }
    for (const auto* panel : {&MenuPanel, &DeckPanel, &StorePanel, &gemsPanel, &spellPanel}) {
        if (auto* p = panel->Get())
            p->GetTransform().rectSize = {w, size.y};
    }
    if (auto* tweenObject = CenterPanelTweenPos.Get(); tweenObject != nullptr && viewPort.Get())
        tweenObject->SetParent(viewPort.Get());
    if (auto* view = scrollRect.Get()) {
        view->Object().SetActive(true);
        view->SetContentSize({4 * w, size.y});
    }
    content->GetTransform().rectSize = {4 * w, size.y};
    if (auto* view = scrollRect.Get())
        view->SetHorizontalPosition(mainMenuScrollPos);
    if (auto* bar = HorizontalBar())
        bar->SetValue(mainMenuScrollPos);
}

void MainMenu::test() {
    StartRoutine(RelayoutLater(), "test");
}

// The references are resolved after the wait, since an object may have been destroyed in those two
// seconds.
engine::Routine MainMenu::RelayoutLater() {
    co_await engine::WaitSeconds(2);
    // The engine's rectangles have no anchors, so only the moves remain.
    if (auto* tweenObject = CenterPanelTweenPos.Get(); tweenObject != nullptr && viewPort.Get())
        tweenObject->SetParent(viewPort.Get());
    if (auto* view = scrollRect.Get())
        view->Object().SetActive(true);
    if (auto* deck = DeckPanel.Get())
        deck->GetTransform().localPosition = {-panelWidth, 0, 0};
    if (auto* store = StorePanel.Get())
        store->GetTransform().localPosition = {-2 * panelWidth, 0, 0};
}

// The panel moves start here. The store, deck and home panels are woken first, since
// onTweenFinished may have hidden some that the strip now scrolls past. The gems and spell panels
// are not among them; their toggle handlers activate them before calling this.
void MainMenu::resetMenuTween(float finalPos) {
    enableAllPanel();
    auto* tween = scrollRectTween.Get();
    if (tween == nullptr)
        return;
    auto* bar = HorizontalBar();
    // Starting from the bar's live value lets a new move take over from an unfinished one without
    // a jump: a move to 0.75 that is stopped at 0.6 and sent to 0.25 runs from 0.6.
    tween->from = bar != nullptr ? bar->Value() : tween->value();
    tween->to = finalPos;
    tween->SetFactor(0);
    tween->PlayForward();
}

void MainMenu::enableAllPanel() {
    Activate(StorePanel);
    Activate(DeckPanel);
    Activate(MenuPanel);
}

void MainMenu::SetToggleWidth(engine::Toggle* toggle, bool on) {
    if (toggle == nullptr)
        return;
    if (auto* layout = toggle->GetComponent<LayoutElement>())
        layout->flexibleWidth = on ? 0.3f : 0.2f;
}

void MainMenu::OnOpenGemsPanleToggleChanged(bool on) {
    // Done before the early return, so that a toggle being switched off gets its narrow width back
    // as well.
    SetToggleWidth(gemsStoreBtnToggle.Get(), on);
    if (!on)
        return;
    SetShown(gemsBtnIcon, false);
    Activate(gemsPanel);
    resetMenuTween(gemsShopScrollPos);
}

void MainMenu::openShop(bool on) {
    SetToggleWidth(storeBtnToggle.Get(), on);
    if (!on)
        return;
    SetShown(storeBtnIcon, false);
    Activate(StorePanel);
    resetMenuTween(characterShopPos);
}

void MainMenu::OnMenuBtnToggleChanged(bool on) {
    SetToggleWidth(menuBtnToggle.Get(), on);
    if (on)
        resetMenuTween(mainMenuScrollPos);
}

// Switching off is logged too, unlike for the other toggles, so a visit gives an open and a close
// event. DeckPanel needs no Activate of its own because enableAllPanel includes it.
void MainMenu::OnDeckBtnToggleChanged(bool on) {
    SetToggleWidth(deckBtnToggle.Get(), on);
    auto* analytics = Seam<Analytics>::Instance();
    if (!on) {
        if (analytics != nullptr)
            analytics->LogCloseCardDeckScreen();
        return;
    }
    // The stored flag is cleared along with the badge; otherwise updateDeckIcon would show the
    // badge again the next time it runs.
    StoreFlag(kNewCharKey, "false");
    SetShown(deckBtnIcon, false);
    resetMenuTween(characterDeckScrollPos);
    if (analytics != nullptr)
        analytics->LogCardDeckScreenOpen();
}

void MainMenu::OnOpenSpellPanleToggleChanged(bool on) {
    SetToggleWidth(SpellBtnToggle.Get(), on);
    if (!on)
        return;
    StoreFlag(kNewSpellKey, "false");
    SetShown(spellBtnIcon, false);
    Activate(spellPanel);
    resetMenuTween(spellDeckScrollPos);
}

void MainMenu::OnGemsBtnToggleChanged(bool on) {
    OnOpenGemsPanleToggleChanged(on);
    TurnOn(gemsStoreBtnToggle);
}

void MainMenu::OnChestsBtnToggleChanged(bool on) {
    openShop(on);
    if (auto* shop = RoleBelow<ShopSectionScroller>(StorePanel))
        shop->SetPanelPos(475);
    TurnOn(storeBtnToggle);
}

void MainMenu::openOfferPanel(bool on) {
    openShop(on);
    if (auto* shop = RoleBelow<ShopSectionScroller>(StorePanel))
        shop->SetPanelPos(425);
    TurnOn(storeBtnToggle);
}

// A factor other than 1 means the move is not complete, so nothing is hidden yet. Targets 0.25 and
// 0.75 match no branch and leave the panels as they are. What is hidden here comes back through
// enableAllPanel at the next move. Comparing floats with == works because the targets set in this
// class are these same constants, assigned and not computed.
void MainMenu::onTweenFinished() {
    auto* tween = scrollRectTween.Get();
    if (tween == nullptr || tween->Factor() != 1.0f)
        return;
    const float to = tween->to;
    if (to == gemsShopScrollPos) {
        SetShown(MenuPanel, false);
        SetShown(DeckPanel, false);
    } else if (to == mainMenuScrollPos) {
        SetShown(StorePanel, false);
        SetShown(DeckPanel, false);
    } else if (to == spellDeckScrollPos) {
        SetShown(StorePanel, false);
        SetShown(MenuPanel, false);
    }
}

// Turns the tween's target into the current screen and lights the matching toggle. This also
// covers moves started without a toggle, such as openShop from checkPanelToOpen. A target that
// matches none of the five leaves both as they were.
void MainMenu::OnHorizontalScrollFinished() {
    auto* tween = scrollRectTween.Get();
    if (tween == nullptr)
        return;
    const struct {
        float position;
        ScreenStates screen;
        const engine::Ref<engine::Toggle>& toggle;
    } panels[] = {{characterShopPos, ScreenStates::CARD_SHOP, storeBtnToggle},
                  {characterDeckScrollPos, ScreenStates::DECK_SCREEN, deckBtnToggle},
                  {mainMenuScrollPos, ScreenStates::MAIN_CENTER_SCREEN, menuBtnToggle},
                  {spellDeckScrollPos, ScreenStates::SPELL_DECK_SCREEN, SpellBtnToggle},
                  {gemsShopScrollPos, ScreenStates::GEMS_SHOP_SCREEN, gemsStoreBtnToggle}};
    for (const auto& panel : panels) {
        if (tween->to == panel.position) {
            CurrentScreen = panel.screen;
            TurnOn(panel.toggle);
            return;
        }
    }
}

// Maps the stored menu number to a panel: 0 gems shop, 1 and 2 card shop, 3 card shop scrolled to
// a set place, 4 home, 5 and 6 deck. Other numbers leave the menu where it is.
void MainMenu::checkPanelToOpen() {
    switch (AppSettings::Instance().OpenMenu()) {
        case 0:
            OnGemsBtnToggleChanged(true);
            break;
        case 1:
        case 2:
            openShop(true);
            break;
        case 3:
            OnChestsBtnToggleChanged(true);
            break;
        case 4:
            OnMenuBtnToggleChanged(true);
            break;
        case 5:
        case 6:
            OnDeckBtnToggleChanged(true);
            break;
        default:
            break;
    }
}

void MainMenu::openCharacterDeatil(int charId) {
    if (auto* deck = RoleBelow<CharacterDetailOpener>(deckScroll.Get() ? deckScroll : DeckPanel))
        deck->openCharDetailOnDeeplink(charId);
}

// Returns true when a visible web view was closed, so a caller can tell that there was something
// to close.
bool MainMenu::disableWebView() {
    auto* shell = Seam<Shell>::Instance();
    auto* view = shell != nullptr ? shell->getWebView() : nullptr;
    if (view == nullptr || !view->Object().ActiveInHierarchy())
        return false;
    view->closeView();
    return true;
}

// One press undoes one thing: an open matchmaking screen first, then the arena panel, and only
// with neither open does the exit dialog appear.
void MainMenu::HandleBackPressedMenuScreen() {
    if (auto* center = CenterScript(); center != nullptr && center->HandleBackPressedMatchMaking())
        return;
    if (auto* arena = arenaPanel.Get(); arena != nullptr && arena->ActiveSelf()) {
        arena->SetActive(false);
        return;
    }
    if (auto* shell = MainApplication::mApp)
        shell->showExitDialog("");
}

void MainMenu::SetScrollTouch(bool on) {
    if (auto* view = scrollRect.Get())
        view->SetEnabled(on);
}

void MainMenu::onInfoButtonClick() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || !app->GameStuff().has_value())
        return;
    if (auto* links = DeepLink::Instance())
        links->PerformDeepLinkOnUrl(app->GameStuff()->actionBtnUrl);
}

void MainMenu::onArenaClick() {
    SetShown(arenaPanel, true);
}

void MainMenu::joinMavrelTable() {
    auto& engine = GetEngine();
    if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
        engine.KeepAlive(*controller);
    if (auto* app = MainApp::m_mainApp)
        app->joinTable("", false);
    if (auto* shell = MainApplication::mApp) {
        shell->showLoadingPanel("Joining Table..");
        shell->switchToMavrelScene();
    }
}

void MainMenu::ShowPlayerMoneyUpdateNotification(const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Message", text, DialogType::GENERAL);
}

// The fields are refreshed at any time, but the labels are written only once OnStart has set
// isStartCalled; it then calls this again, so an early change is not lost.
void MainMenu::updateCurrentUser() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    if (user == nullptr)
        return;
    chipsCount = user->Money();
    levelCount = user->Level();
    gemsCount = user->Gems();
    usrName = user->FriendName();
    if (!isStartCalled)
        return;
    // The name once, as a player reads it, and the level on its own badge;
    // the shop and deck counters stay empty (nothing to count yet).
    SetText(ChipsText, NumberFormatter::FormatNumberWithoutCurrency(chipsCount));
    SetText(GemsText, NumberFormatter::FormatNumberWithoutCurrency(gemsCount));
    SetText(NameText, ShownPlayerName(usrName));
    SetText(LevelText, "Lvl " + std::to_string(levelCount));
    if (auto* center = CenterScript())
        center->updateUserInfo();
}

void MainMenu::updateDeckIcon() {
    SetShown(deckBtnIcon, StoredFlag(kNewCharKey));
}

void MainMenu::updateSpellIcon() {
    SetShown(spellBtnIcon, StoredFlag(kNewSpellKey));
}

// A badge is not raised for the panel on show or being moved to: with the target at 0.25 the store
// badge stays as it is, while the gems badge can appear.
void MainMenu::activateBtnIcon(const engine::Ref<engine::GameObject>& badge, float position) {
    if (TargetPosition() != position)
        SetShown(badge, true);
}

void MainMenu::CheckForShowingAlertBadgeOnMainMenu() {
    // Sets the target to home without starting a move. activateBtnIcon reads that target, so both
    // the store and the gems badge can then be shown.
    if (auto* tween = scrollRectTween.Get())
        tween->to = mainMenuScrollPos;
    // The shell compares the product markers and raises the gems and store
    // badge events this menu listens to.
    if (auto* shell = MainApplication::mApp)
        shell->CheckForShowingAlertBadgeOnMainMenu();
}

void MainMenu::UpdateServerControlledButton(const GameStuffData& data) {
    if (!data.buttonState || data.imageUrl.empty())
        return;
    // The picture may arrive after the menu is destroyed, so the callback goes through a Ref and
    // checks it instead of using this.
    engine::Ref<MainMenu> self(this);
    infoPicture_.Refresh(data.imageUrl, [self](std::shared_ptr<engine::Sprite> sprite) {
        if (auto* menu = self.Get()) {
            menu->infoBtnSprite = std::move(sprite);
            menu->applyInfoBtnTexture();
        }
    });
}

// Called from the picture callback and from OnStart, and whichever comes second does the work, as
// it needs both the start and the sprite. The button is activated last, after its picture is set.
void MainMenu::applyInfoBtnTexture() {
    auto* button = infoButton.Get();
    if (!isStartCalled || infoBtnSprite == nullptr || button == nullptr)
        return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = infoBtnSprite;
    button->SetActive(true);
}

}  // namespace mavrel
