/*
 * Runs the waiting screen in one of two modes, held in matchMakingState, which decides what a
 * frame, the back key and the cancel button do. The join methods and startChallenge set the mode,
 * heading and invite controls; the private table's id is read from tableId_, which stays empty
 * until the table is known. The opponent's picture is kept in opponentPlayerSprite and copied to
 * the image from there, while the public search changes the image alone. Hiding goes through
 * StartHiding and its delayed routine.
 */
#include "ui/meta/MatchMakingScreen.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/media/ImageHelper.h"
#include "core/utils/Util.h"
#include "device/Config.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StandIn.h"
#include "match/session/ZolviDemoGame.h"
#include "platform/DeepLink.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/TreeBuilding.h"

namespace mavrel::matchmaking {

namespace {

using tree::SetShown;
using tree::SetText;

// An empty reference counts as hidden, and so does an object whose parent is inactive.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o != nullptr && o->ActiveInHierarchy();
}

void ShowPicture(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (auto* i = image.Get())
        i->sprite = std::move(sprite);
}

// The default picture says only that the player's own is not known: no
// sprite, so the image draws the player's stand-in.
std::shared_ptr<engine::Sprite> PictureOf(const Friend::Avatar& avatar) {
    if (avatar == nullptr || avatar->empty() || Friend::IsDefaultImage(*avatar))
        return nullptr;
    return ImageHelper::getSpriteFromByteArray(*avatar);
}

Analytics* Events() {
    return Seam<Analytics>::Instance();
}

}  // namespace

std::string MatchMakingScreen::ChallengeLink(const std::string& deepLinkHost,
                                             const std::string& tableId) {
    return "https://" + deepLinkHost + "/mavrel/mavrel.php?join_game=" + Util::Encrypt(tableId);
}

void MatchMakingScreen::OnCreate() {
    // Added at creation and not in OnEnable, so it stays registered while the screen is hidden;
    // hence the check that it is showing. The callback holds this, so OnDestroy has to remove it
    // by its token.
    sceneLoadedToken_ = GetEngine().sceneLoaded.Add([this](int) {
        if (Object().ActiveInHierarchy())
            StartHiding();
    });
}

void MatchMakingScreen::OnDestroy() {
    GetEngine().sceneLoaded.Remove(sceneLoadedToken_);
}

void MatchMakingScreen::OnEnable() {
    if (auto* app = MainApp::m_mainApp) {
        subscriptions_.AddController(*app, app->getPrivateInviteSuccess,
                                     [this] { SetShown(waitingObj, true); });
        subscriptions_.AddController(*app, app->PropertyChanged,
                                     [this](const std::string&) { setMyInfo(); });
        // The subscription holds the user, which may be replaced meanwhile.
        if (auto user = app->GetCurrentUserPtr())
            userSubscription_.Add(
                user->PropertyChanged, [this](const Friend&, std::string_view) { setMyInfo(); },
                [user] { return true; });
    }
    // Catches up with changes of the user that came while the subscriptions were off.
    setMyInfo();
}

void MatchMakingScreen::OnDisable() {
    ClearOppImage();
    subscriptions_.Clear();
    userSubscription_.Clear();
}

void MatchMakingScreen::OnFrame() {
    if (matchMakingState != MatchMakingState::PUBLIC_TABLE)
        return;
    // With frames of 0.2 seconds the sum runs 0.2, 0.4, 0.6, so the picture changes on the third
    // frame. The count then starts again from 0 and the surplus 0.1 is dropped.
    timeToChangeChar += static_cast<float>(GetEngine().Time().DeltaTime());
    if (timeToChangeChar <= kPictureChangeSeconds)
        return;
    timeToChangeChar = 0;
    if (avatarSprites.empty())
        return;
    // Both bounds are inclusive, hence size() - 1; the check for an empty list above keeps that
    // from wrapping round to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, avatarSprites.size() - 1);
    ShowPicture(opponentPlayerImage, avatarSprites[pick(random_)]);
}

void MatchMakingScreen::SetPrivateControls(bool shown) {
    SetShown(privateTableUIParent, shown);
}

void MatchMakingScreen::joinPublicTable() {
    setHeading("Searching for opponent......");
    SetPrivateControls(false);
    matchMakingState = MatchMakingState::PUBLIC_TABLE;
}

void MatchMakingScreen::joinPrivateTable() {
    setHeading("Invite friends");
    SetPrivateControls(true);
    // onOpponentSelected hides this button, so a new private table has to show it again.
    SetShown(WhatsAppBtn, true);
    matchMakingState = MatchMakingState::PRIVATE_TABLE;
    if (auto* app = MainApp::m_mainApp)
        app->CreateZolviGamePrivateTable(TableData{});
}

void MatchMakingScreen::startChallenge(const std::string& playerId) {
    setHeading("Starting your Challenge...");
    SetPrivateControls(false);
    // Set before the early return, so the back key and cancel treat the screen as a private table
    // even when no opponent id was given.
    matchMakingState = MatchMakingState::PRIVATE_TABLE;
    auto* app = MainApp::m_mainApp;
    if (playerId.empty() || app == nullptr)
        return;
    if (auto opponent = app->GetFriendStoreRef().GetFriendByJabberId(playerId)) {
        if (auto sprite = PictureOf(opponent->AvatarImage())) {
            opponentPlayerSprite = sprite;
            setOpponentImage();
        }
        SetText(opponentNameText, ShownPlayerName(opponent->FriendName()));
    }
}

void MatchMakingScreen::onOpponentSelected(std::shared_ptr<engine::Sprite> sprite,
                                           const std::string& name) {
    // A null sprite leaves the current picture alone; the name is replaced in either case.
    if (sprite != nullptr) {
        opponentPlayerSprite = std::move(sprite);
        setOpponentImage();
    }
    SetText(opponentNameText, ShownPlayerName(name));
    disableFbChallangeFriends();
    SetShown(WhatsAppBtn, false);
}

void MatchMakingScreen::onWatsappClicked() {
    if (auto* events = Events())
        events->LogWhatsappChallenge();
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    const std::string name = user != nullptr ? user->FriendName() : "";
    const std::string message = name + " Would like to challenge you in Mavrel ";
    const std::string link = ChallengeLink(Config::Current().deepLinkHost, tableId_);
    auto* links = DeepLink::Instance();
    // The dialog is the fallback both when there is no DeepLink instance and when it returns
    // false.
    if (links != nullptr && links->inviteThroughWhatsapp(message, link))
        return;
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("App Not Installed", "Please Install Whatsapp to use this feature",
                          DialogType::GENERAL);
}

void MatchMakingScreen::onFbClicked() {
    if (auto* events = Events())
        events->LogFbChallenge();
    SetShown(fbInviteScreen, true);
    // The list inside was hidden with the screen the last time it closed.
    SetShown(inviteScreenObj, true);
}

void MatchMakingScreen::OnBackPressed() {
    // An open friends list takes the back press for itself; the table is left only by a further
    // press.
    if (Shown(fbInviteScreen) || Shown(inviteScreenObj)) {
        disableFbChallangeFriends();
        return;
    }
    auto* app = MainApp::m_mainApp;
    if (matchMakingState == MatchMakingState::PRIVATE_TABLE) {
        if (!tableId_.empty()) {
            if (auto* events = Events())
                events->LogCancelChallenge();
            if (app != nullptr)
                app->leaveTable(tableId_);
            ClearOppImage();
        }
    } else if (matchMakingState == MatchMakingState::PUBLIC_TABLE) {
        auto model = ZolviDemoGame::getInstance();
        // Without a table id the search is still a pending request and is cancelled directly. Once
        // the model names a table, leaving it goes through the exit dialog.
        if (model == nullptr || model->getTableId().empty()) {
            if (app != nullptr)
                app->CancelJoinTable();
        } else if (auto* shell = MainApplication::mApp) {
            shell->showExitDialog(model->getTableId());
        }
    }
    // Reached in both modes; with a private table that has no id yet, this is all the press does.
    disableWaitingAnimation();
}

void MatchMakingScreen::OnCancelButtonClick() {
    if (matchMakingState == MatchMakingState::PRIVATE_TABLE) {
        // Before the server has named the table there is none to leave, and
        // the exit dialog without a table would offer to quit the game.
        if (tableId_.empty()) {
            disableWaitingAnimation();
            return;
        }
        if (auto* shell = MainApplication::mApp)
            shell->showExitDialog(tableId_);
        return;
    }
    if (auto* app = MainApp::m_mainApp)
        app->CancelJoinTable();
}

void MatchMakingScreen::setHeading(const std::string& text) {
    SetText(headingText, text);
}

void MatchMakingScreen::setMyInfo() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    if (user == nullptr)
        return;
    const std::string shown = ShownPlayerName(user->FriendName());
    SetText(myNameText, shown);
    if (auto* image = myPlayerImage.Get())
        image->standIn = engine::StandIn::Avatar(shown);
    if (auto sprite = PictureOf(user->AvatarImage())) {
        myPlayerSprite = sprite;
        ShowPicture(myPlayerImage, std::move(sprite));
    }
}

void MatchMakingScreen::setOpponentImage(const std::vector<std::uint8_t>& bytes) {
    // Bytes that give no sprite leave the opponent's picture unchanged.
    if (auto sprite = ImageHelper::getSpriteFromByteArray(bytes)) {
        opponentPlayerSprite = std::move(sprite);
        setOpponentImage();
    }
}

void MatchMakingScreen::setOpponentImage() {
    if (opponentPlayerSprite != nullptr)
        ShowPicture(opponentPlayerImage, opponentPlayerSprite);
}

void MatchMakingScreen::ClearOppImage() {
    // The white picture replaces only one that was set as the opponent's; an image without one is
    // not touched. The name is cleared regardless.
    if (opponentPlayerSprite != nullptr) {
        opponentPlayerSprite = ImageHelper::GetResourceImage("White");
        ShowPicture(opponentPlayerImage, opponentPlayerSprite);
    }
    SetText(opponentNameText, "");
}

void MatchMakingScreen::disableWaitingAnimation() {
    SetShown(waitingObj, false);
}

void MatchMakingScreen::disableFbChallangeFriends() {
    SetShown(fbInviteScreen, false);
    SetShown(inviteScreenObj, false);
}

void MatchMakingScreen::HideInviteScreen() {
    disableFbChallangeFriends();
}

void MatchMakingScreen::DeactivatePanel() {
    StartHiding();
}

void MatchMakingScreen::StartHiding() {
    // The friends list is checked too, so a request is dropped only when neither is showing.
    if (!Object().ActiveInHierarchy() && !Shown(fbInviteScreen))
        return;
    // A new request restarts the wait: asked at 0 and again at 1.5 seconds, the screen hides at
    // 3.5, not at 2.
    StopRoutine("HideAfterDelay");
    StartRoutine(HideAfterDelay(), "HideAfterDelay");
}

engine::Routine MatchMakingScreen::HideAfterDelay() {
    co_await engine::WaitSeconds(2);
    // The list's objects keep their own active flags, so without this they would be open again the
    // next time the screen is shown. The screen itself goes last, as deactivating it runs
    // OnDisable.
    disableFbChallangeFriends();
    Object().SetActive(false);
}

const engine::Sprite* MatchMakingScreen::ShownOpponentPicture() const {
    auto* image = opponentPlayerImage.Get();
    return image != nullptr ? image->ShownSprite() : nullptr;
}

}  // namespace mavrel::matchmaking
