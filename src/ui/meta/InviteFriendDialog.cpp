#include "ui/meta/InviteFriendDialog.h"

#include "app/MainApp.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "match/session/ZolviDemoGame.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

namespace {

constexpr float kListBottomWithBar = 90;

engine::TweenPosition& SlideTo(engine::GameObject& object, engine::Vector3 from,
                               engine::Vector3 to) {
    auto& tween = object.AddComponent<engine::TweenPosition>();
    tween.from = from;
    tween.to = to;
    tween.duration = InviteFriendDialog::kCloseSeconds;
    // The movement ends at half the duration.
    tween.curve = engine::Curve::EaseInOut(0, 0, 0.5f, 1);
    tween.ResetToBeginning();
    tween.PlayForward();
    return tween;
}

}  // namespace

void InviteFriendDialog::OnEnable() {
    GetTransform().localPosition = {};
    if (auto* bg = transparentBG.Get()) {
        if (auto* fade = bg->Object().GetComponent<engine::TweenAlpha>())
            fade->SetEnabled(false);
        bg->color.a = kBackgroundAlpha;
        bg->Object().SetActive(true);
    }
    meta::Show(cancelButton, true);
    input = searchButton ? searchButton->GetComponent<engine::InputField>() : nullptr;
    const bool invite = !isLeaderboard;
    listBottomOffset = invite ? kListBottomWithBar : 0;
    meta::Show(sendInviteButton, invite);
    meta::Show(BGbottom, invite);
    meta::Show(searchButtonHolder, invite);
    meta::Show(leaderBoardHeader, !invite);
}

void InviteFriendDialog::OnDisable() {
    selectedGameFriendJids.clear();
    selectedNonGameFriendIDs.clear();
    destroyFriendList();
}

void InviteFriendDialog::OnSearchClicked() {
    const std::string text = input ? input->Text() : std::string();
    const auto end = text.find_last_not_of(" \t\r\n\f\v");
    const bool trailingBlank =
        !text.empty() && (end == std::string::npos || end + 1 != text.size());
    if (!trailingBlank)
        destroyFriendList();
}

std::string InviteFriendDialog::CurrentTableId() const {
    const auto game = ZolviDemoGame::getInstance();
    return game ? game->getTableId() : std::string();
}

void InviteFriendDialog::OnSendInviteClicked() {
    const std::string table = CurrentTableId();
    if (!selectedGameFriendJids.empty() && !table.empty() && MainApp::m_mainApp != nullptr)
        MainApp::m_mainApp->InviteFriendToPrivateTable(
            table, selectedGameFriendJids.front().BareJid().Str());
    closeDialog();
}

void InviteFriendDialog::closeDialog() {
    if (!isLeaderboard && input)
        input->SetText("");
    if (IsClosing())
        return;
    closing_ = StartRoutine(CloseAnimation(), "CloseAnimation");
}

void InviteFriendDialog::destroyFriendList() {
    meta::DestroyChildren(friendsListGrid);
}

engine::Routine InviteFriendDialog::CloseAnimation() {
    meta::Show(cancelButton, false);
    engine::Ref<engine::TweenPosition> dialog = &SlideTo(Object(), {0, 0, 0}, {-600, 0, 0});
    engine::Ref<engine::TweenPosition> background;
    if (auto* bg = transparentBG.Get())
        background = &SlideTo(bg->Object(), bg->GetTransform().localPosition, {2000, 0, 0});
    engine::Wait wait = engine::WaitSeconds(kCloseSeconds);
    co_await wait;
    for (auto* tween : {dialog.Get(), background.Get()}) {
        if (tween != nullptr)
            GetEngine().DestroyNow(*tween);
    }
    if (auto* bg = transparentBG.Get())
        bg->Object().SetActive(false);
    GetTransform().localPosition = {};
    // Hidden by the next frame's step: deactivating here would end this
    // routine from inside itself.
    hideNow_ = true;
}

void InviteFriendDialog::OnFrame() {
    if (hideNow_) {
        hideNow_ = false;
        Object().SetActive(false);
    }
}

}  // namespace mavrel
