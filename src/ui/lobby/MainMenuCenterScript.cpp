/*
 * Runs the home panel in the middle of the lobby: player card, arena picture, chest box,
 * sub-screen buttons, guest sign-in prompt and access to matchmaking. MainMenu pushes user and
 * chest data in, while OnEnable subscribes to login, app and shell events and OnDisable drops
 * them. Methods that use the cached matchmaking screen first call TakeMatchMakingScreen, which
 * looks it up again if the reference has died, and then check it for null. arenaId remembers the
 * arena last asked for, so that repeated user updates do not reload its picture.
 */
#include "ui/lobby/MainMenuCenterScript.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/utils/Util.h"
#include "device/PlayGamesClient.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/LoginhandleManager.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MetaWidgets.h"

#include <charconv>

namespace mavrel {

namespace {

using tree::SetShown;
using tree::SetText;

Analytics* Events() {
    return Seam<Analytics>::Instance();
}

SubScreenPopUps* Popups() {
    return SubScreenPopUps::Instance();
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflowing number gives 0. Comparing ptr with the end is what rejects trailing letters.
int ArenaNumber(const std::string& text) {
    int id = 0;
    const auto* end = text.data() + text.size();
    if (auto [ptr, ec] = std::from_chars(text.data(), end, id); ec != std::errc() || ptr != end)
        return 0;
    return id;
}

// The texture must not be null. Its size is read into rect before the pointer is moved away, since
// texture is empty after that.
std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture,
                                            engine::Vector2 pivot) {
    const engine::Rect rect{0, 0, static_cast<float>(texture->Width()),
                            static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), rect, pivot);
}

}  // namespace

void MainMenuCenterScript::OnCreate() {
    // Stands for no arena yet, so the first setArenaImage call loads a picture even for id 0.
    arenaId = -1;
    Seam<MainMenuScreen>::Register(this);
}

void MainMenuCenterScript::OnDestroy() {
    // Another instance may have registered in the meantime; clearing the seam then would cut that
    // one off.
    if (Seam<MainMenuScreen>::Instance() == this)
        Seam<MainMenuScreen>::Register(nullptr);
}

void MainMenuCenterScript::OnStart() {
    matchMakingScript = {};
    auto* app = MainApp::m_mainApp;
    // With 4 seen and 5 as the last id the mark is shown; with 5 and 5 it is not. Without an app
    // it stays hidden.
    const bool unread =
        app != nullptr && AppSettings::Instance().seenMsgId() < app->LastMessageId();
    SetShown(MszImg, unread);
    TakeMatchMakingScreen();
    auto* shell = MainApplication::mApp;
    if (shell != nullptr && shell->currentScreen == ScreenEnum::TOURNAMENT) {
        if (auto* tournament = Seam<TournamentPanel>::Instance())
            tournament->OpenTournamentScreen(false);
    }
}

void MainMenuCenterScript::OnEnable() {
    if (auto* login = dynamic_cast<LoginhandleManager*>(Seam<LoginOrchestration>::Instance())) {
        // The subscription may outlast the login manager, so its life is checked through a Ref and
        // not through the raw pointer. The handler looks the user up when the event fires, because
        // the user can have been replaced since.
        engine::Ref<LoginhandleManager> ref(login);
        subscriptions_.Add(
            login->OnAvatarImageUpdate,
            [this](LoginhandleManager*) {
                auto* app = MainApp::m_mainApp;
                if (auto* user = app != nullptr ? app->GetCurrentUser() : nullptr)
                    ShowAvatar(*user);
            },
            [ref] { return ref.Get() != nullptr; });
    }
    auto* shell = MainApplication::mApp;
    auto* app = MainApp::m_mainApp;
    if (shell != nullptr) {
        auto alive = [shell] { return MainApplication::mApp == shell; };
        if (app != nullptr) {
            // The download matters only if it is for the arena on show. The update is then forced,
            // as setArenaImage would otherwise skip an id it already holds.
            subscriptions_.AddController(*app, app->OnArenaImageDownload, [this](std::int32_t id) {
                if (id == arenaId)
                    setArenaImage(id, true);
            });
        }
        subscriptions_.Add(
            shell->OnHandleCreatePrivateTableSuccess,
            [this](MainApplication*, const GenericEventArgs1<TableData>& args) {
                OnPrivateTableCreated(args.data_);
            },
            alive);
        subscriptions_.Add(
            shell->OnHandleTableUpdateReceived,
            [this](MainApplication*,
                   const GenericEventArgs3<std::string, SeatInfoStruct, bool>& args) {
                if (args.data3_)
                    CloseMatchMaking();
            },
            alive);
        subscriptions_.Add(
            shell->OnLeaveTableSuccess, [this](MainApplication*) { CloseMatchMaking(); }, alive);
        // A tournament's start time arrived: the tournament button shows it.
        subscriptions_.Add(
            shell->TournamentBadgeEnable,
            [this](MainApplication*) { SetShown(tournamentActiveButton, true); }, alive);
    }
    ShowGooglePrompt();
}

void MainMenuCenterScript::OnDisable() {
    subscriptions_.Clear();
}

// A stored guest id is what marks the player as a guest here. Guests get the button whenever the
// panel is enabled, but the timed popup only while isUserLoggedIn is false. GoogleLoginPrompt sets
// that flag itself, so here it means that the prompt has run.
void MainMenuCenterScript::ShowGooglePrompt() {
    if (AppSettings::Instance().GuestId().empty())
        return;
    SetShown(googleLoginButton, true);
    auto* shell = MainApplication::mApp;
    if (shell != nullptr && !shell->isUserLoggedIn)
        StartRoutine(GoogleLoginPrompt(), "GoogleLoginPrompt");
}

// The popup appears 2 s after the start and begins to fade at 7 s. The flag is set only then, even
// if the popup is missing, and keeps ShowGooglePrompt from starting the routine again.
engine::Routine MainMenuCenterScript::GoogleLoginPrompt() {
    co_await engine::WaitSeconds(2);
    SetShown(googleLoginPopup, true);
    co_await engine::WaitSeconds(5);
    if (auto* popup = googleLoginPopup.Get()) {
        if (auto* fade = popup->GetComponent<TweenCanavasAlpha>()) {
            fade->from = 1;
            fade->to = 0;
            fade->SetEnabled(true);
            fade->SetFactor(0);
            fade->PlayForward();
        }
    }
    // The shell clears the flag when it starts: once per process.
    if (auto* shell = MainApplication::mApp)
        shell->isUserLoggedIn = true;
}

// The fade only takes the alpha to 0, so the object itself still has to be switched off.
void MainMenuCenterScript::deactivateOnTweenfinish() {
    SetShown(googleLoginPopup, false);
}

// Returns at once while the cached screen is alive. Otherwise it asks the shell's controller,
// which may have appeared or changed since; if there is none, the reference stays empty and
// callers must handle that.
void MainMenuCenterScript::TakeMatchMakingScreen() {
    if (matchMakingScript.Get() != nullptr)
        return;
    auto* shell = MainApplication::mApp;
    auto* canvas = shell != nullptr ? shell->matchMakingcontroller : nullptr;
    if (auto* controller = dynamic_cast<matchmaking::MatchMakingController*>(canvas))
        matchMakingScript = controller->Screen();
}

void MainMenuCenterScript::onBattleBtnClicked() {
    if (auto* events = Events()) {
        auto* app = MainApp::m_mainApp;
        auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
        events->LogStartBattle(user != nullptr ? user->Money() : 0,
                               user != nullptr ? user->ArenaName() : "");
    }
    joinMavrelTable();
}

void MainMenuCenterScript::joinMavrelTable() {
    joinPublicTable("");
}

void MainMenuCenterScript::joinPublicTable(const std::string& tableId) {
    if (auto* app = MainApp::m_mainApp)
        app->joinTable(tableId, false);
}

void MainMenuCenterScript::onChallangeClicked() {
    if (auto* events = Events()) {
        auto* app = MainApp::m_mainApp;
        auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
        events->LogStartChallenge(user != nullptr ? user->Money() : 0);
    }
    enableMatchmaking(true);
}

// Goes straight to the shell's controller and not through matchMakingScript. The cast gives null
// if the controller does not offer this interface, and then nothing opens.
void MainMenuCenterScript::enableMatchmaking(bool isPrivate) {
    auto* shell = MainApplication::mApp;
    if (shell != nullptr && shell->matchMakingcontroller != nullptr) {
        if (auto* controller =
                dynamic_cast<mavrel::MatchMakingScreen*>(shell->matchMakingcontroller))
            controller->enableMatchMaking(isPrivate);
    }
}

void MainMenuCenterScript::disableMatchMaking() {
    TakeMatchMakingScreen();
    if (auto* screen = matchMakingScript.Get())
        screen->Object().SetActive(false);
}

void MainMenuCenterScript::OnTournamentClicked() {
    if (auto* tournament = Seam<TournamentPanel>::Instance())
        tournament->OpenTournamentScreen(false);
}

void MainMenuCenterScript::OnProfileButtonClicked() {
    if (auto* popups = Popups())
        popups->OnProfileClicked();
}

void MainMenuCenterScript::OnSettingButtonClicked() {
    if (auto* popups = Popups())
        popups->OnSettingClicked();
}

void MainMenuCenterScript::OnLeaderBoardButtonClicked() {
    if (auto* popups = Popups())
        popups->OnLeaderboardClicked();
}

void MainMenuCenterScript::OnAchievementButtonClicked() {
    if (auto* popups = Popups())
        popups->OnAchievementClicked();
}

void MainMenuCenterScript::OnMessageButtonClicked() {
    if (auto* popups = Popups())
        popups->OnMessageClicked();
    if (auto* events = Events())
        events->LogGameMsgClicked();
}

void MainMenuCenterScript::OnBattleReportButtonClicked() {
    if (auto* popups = Popups())
        popups->OnBattleReportClicked();
    if (auto* events = Events())
        events->LogBattleReportClicked();
}

void MainMenuCenterScript::closePopUp() {
    if (auto* popups = Popups())
        popups->DisablePopUps();
}

void MainMenuCenterScript::OnGoogleLoginBtnClick() {
    // Checked before the waiting notice goes up, since no login would follow it.
    if (!PlayGamesClient::getInstance().SignInAvailable()) {
        meta::Toast(meta::kGoogleUnavailable);
        return;
    }
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI("Waiting For Server");
    if (auto* login = Seam<LoginOrchestration>::Instance())
        login->loginWithPlatformSupport(true);
}

void MainMenuCenterScript::WatchVedio() {
    // No video plays on this computer; the server is still told, as the
    // button always does.
    meta::Toast(meta::kVideoUnavailable);
    if (auto* shell = MainApplication::mApp)
        shell->sendWatchVedio();
}

void MainMenuCenterScript::updateUserInfo() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    if (user == nullptr)
        return;
    SetText(NotificationCount, "");
    SetText(TvCount, "05");
    SetText(NameText, ShownPlayerName(user->FriendName()));
    ShowAvatar(*user);
    SetText(arenaName, "Arena " + user->ArenaName());
    SetText(arenaBoot, user->ArenaBoot());
    // Not forced, because this also runs for changes that leave the arena alone, such as a new
    // coin count: the picture is loaded again only when the number differs. An ArenaName of "3"
    // gives id 3, and a name that is no number gives 0.
    setArenaImage(ArenaNumber(user->ArenaName()), false);
}

std::shared_ptr<engine::Sprite> MainMenuCenterScript::getAvtarSprite(const CurrentUser& user) {
    // The default picture says only that the player's own is not known: no
    // sprite, so the image draws the player's stand-in instead of it.
    const auto bytes = user.AvatarImage();
    if (bytes == nullptr || bytes->empty() || Friend::IsDefaultImage(*bytes))
        return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->Decode(*bytes))
        return nullptr;
    return WholeSprite(std::move(texture), {0, 0});
}

void MainMenuCenterScript::ShowAvatar(const CurrentUser& user) {
    auto* image = profilImage.Get();
    if (image == nullptr)
        return;
    image->sprite = getAvtarSprite(user);
    image->standIn = engine::StandIn::Avatar(ShownPlayerName(user.FriendName()));
}

void MainMenuCenterScript::setArenaImage(int id, bool isForceUpdate) {
    if (id == arenaId && !isForceUpdate)
        return;
    // Stored before a texture is known to exist. If neither the arena's picture nor Arena/1 is
    // found, the old image stays and a later unforced call with this id is skipped; the handler of
    // OnArenaImageDownload forces a new attempt.
    arenaId = id;
    auto texture = Util::getArenaTexture(std::to_string(id));
    if (texture == nullptr)
        texture = GetEngine().GetResources().GetTexture("Arena/1");
    auto* image = arenaImage.Get();
    if (texture == nullptr || image == nullptr)
        return;
    auto sprite = WholeSprite(std::move(texture), {0.5f, 0.5f});
    image->sprite = sprite;
    image->overrideSprite = sprite;
}

void MainMenuCenterScript::updateChestBoxvalue(const ChestInfoTaskData& data) {
    auto* box = chestBox.Get();
    if (auto* chests = box != nullptr ? box->GetComponentInChildren<ChestBoxView>(true) : nullptr)
        chests->setChest(data);
}

void MainMenuCenterScript::updateOpenChest(const OpenChestTaskData& data) {
    auto* box = chestBox.Get();
    if (auto* chests = box != nullptr ? box->GetComponentInChildren<ChestBoxView>(true) : nullptr)
        chests->OpenChestReceievedPanel(data);
}

void MainMenuCenterScript::resetGameMszBtn() {
    SetShown(MszImg, false);
}

// Returns true when the screen was open and has taken the back press; MainMenu then does nothing
// more with it. ActiveInHierarchy also counts a screen under an inactive parent as closed.
bool MainMenuCenterScript::HandleBackPressedMatchMaking() {
    TakeMatchMakingScreen();
    auto* screen = matchMakingScript.Get();
    if (screen == nullptr || !screen->Object().ActiveInHierarchy())
        return false;
    screen->OnBackPressed();
    return true;
}

void MainMenuCenterScript::changeScene(const std::string& playerId) {
    TakeMatchMakingScreen();
    auto& engine = GetEngine();
    if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
        engine.KeepAlive(*controller);
    if (auto* shell = Seam<Shell>::Instance())
        shell->switchToMavrelScene();
    auto* screen = matchMakingScript.Get();
    if (screen == nullptr)
        return;
    // Climbs to the topmost ancestor, so that the whole tree around the screen is kept alive and
    // not the screen alone.
    auto* root = &screen->Object();
    while (root->Parent() != nullptr)
        root = root->Parent();
    engine.KeepAlive(*root);
    screen->Object().SetActive(true);
    screen->setHeading("Starting your Challenge...");
    screen->startChallenge(playerId);
}

// The screen is opened and given the table id before the opponent is looked up, so a table without
// a player id, or with one that no lookup finds, still leaves it open on the right table.
void MainMenuCenterScript::OnPrivateTableCreated(const TableData& table) {
    TakeMatchMakingScreen();
    auto* screen = matchMakingScript.Get();
    if (screen == nullptr)
        return;
    screen->Object().SetActive(true);
    screen->tableId_ = table.tableId_;
    screen->matchMakingState = matchmaking::MatchMakingState::PRIVATE_TABLE;
    auto* app = MainApp::m_mainApp;
    if (table.playerId.empty() || app == nullptr)
        return;
    auto& friends = app->GetFriendStoreRef();
    // The player id may be of more than one kind, so it is tried as friend id, Jabber id and Fb id
    // in turn; the first hit wins.
    auto opponent = friends.GetFriend(table.playerId);
    if (opponent == nullptr)
        opponent = friends.GetFriendByJabberId(table.playerId);
    if (opponent == nullptr)
        opponent = friends.GetFriendByFbId(table.playerId);
    if (opponent == nullptr)
        return;
    // The picture is optional: without bytes or a shell it stays null, and the opponent is still
    // set by name.
    std::shared_ptr<engine::Sprite> picture;
    if (auto avatar = opponent->AvatarImage(); avatar != nullptr && !avatar->empty())
        picture = MainApplication::mApp != nullptr
                      ? MainApplication::mApp->getSpriteFromByteArray(*avatar)
                      : nullptr;
    screen->onOpponentSelected(std::move(picture), opponent->FriendName());
}

// Also clears the table id, unlike disableMatchMaking, which only hides the screen, so the old
// table is not carried into the next opening.
void MainMenuCenterScript::CloseMatchMaking() {
    TakeMatchMakingScreen();
    auto* screen = matchMakingScript.Get();
    if (screen == nullptr)
        return;
    screen->tableId_.clear();
    screen->disableFbChallangeFriends();
    screen->Object().SetActive(false);
}

}  // namespace mavrel
