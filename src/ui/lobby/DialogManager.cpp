/*
 * Shows queued dialog requests one at a time in a single box, where the front of dialogQueue is
 * the dialog on screen. addDialogToUI appends a request or puts a priority kind in front, and
 * OnFrame shows the front entry as soon as no child of the object is active. The button handlers
 * read the front entry to choose an action, run it through DialogActions when an implementation is
 * registered, and usually close with hideDialog, which pops that entry. The queue and the visible
 * box must therefore change together, or a button would act on the wrong request.
 */
#include "ui/lobby/DialogManager.h"

#include "app/Seam.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/lobby/CanvasInputReceiver.h"
#include "ui/lobby/DialogActions.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

namespace {

using B = DialogButtonType;

// The highest value that IsKnownKind accepts. A kind added after EARLY_ACCESS is refused by
// addDialogToUI and showDialog until this constant moves with it.
constexpr int kLastKnownKind = static_cast<int>(DialogType::EARLY_ACCESS);

// Compares the raw number, so a value cast from outside the enum is refused as well.
bool IsKnownKind(DialogType type) {
    const int kind = static_cast<int>(type);
    return kind >= 0 && kind <= kLastKnownKind && type != DialogType::ERROR;
}

// May be null when nothing is registered, which is why callers test it; the dialog still closes in
// that case.
DialogActions* Actions() {
    return Seam<DialogActions>::Instance();
}

// A list that is present wins even when it is empty, and then no button is shown. Only an absent
// list gives the fallback.
std::vector<DialogButtonType> ListOr(const DialogInfoStruct& info,
                                     std::vector<DialogButtonType> fallback) {
    return info.buttonToAdd ? *info.buttonToAdd : std::move(fallback);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* target = object.Get())
        target->SetActive(on);
}

}  // namespace

// These kinds go in front of waiting dialogs, and even replace the one on screen for a while.
bool DialogManager::IsPriority(DialogType type) {
    return type == DialogType::NO_INTERNET || type == DialogType::NO_INTERNET_IN_GAME ||
           type == DialogType::EXIT || type == DialogType::LOGIN_EXIT;
}

void DialogManager::OnStart() {
    isStartCalled = true;
    tojointableId.clear();
}

// The entry stays in the queue while it is shown and leaves through hideDialog, so the next
// request appears on a later frame without the handlers having to open it.
void DialogManager::OnFrame() {
    if (!dialogQueue.empty() && !isDialogShown())
        showDialog(dialogQueue.front());
}

// Empty when nothing is queued. Comparing that result with a kind gives false, so handlers may
// compare without checking first.
std::optional<DialogType> DialogManager::HeadType() const {
    if (dialogQueue.empty())
        return std::nullopt;
    return dialogQueue.front().dialogType_;
}

void DialogManager::addDialogToUI(const DialogInfoStruct& info) {
    if (!IsKnownKind(info.dialogType_))
        return;
    const bool priority = IsPriority(info.dialogType_);
    // After OnStart a second request of a priority kind is dropped and the queued one stays.
    // Before OnStart it passes, and InsertDialogOnTop lets the newer one replace the older. Other
    // kinds are never merged: two GENERAL requests give two dialogs.
    if (priority && isStartCalled) {
        for (const auto& queued : dialogQueue)
            if (queued.dialogType_ == info.dialogType_)
                return;
    }
    if (priority)
        InsertDialogOnTop(info);
    else
        dialogQueue.push_back(info);
}

// With GENERAL on screen and INVITE waiting, adding EXIT closes GENERAL and leaves EXIT, GENERAL,
// INVITE. OnFrame then shows EXIT, and GENERAL comes up again after it.
void DialogManager::InsertDialogOnTop(const DialogInfoStruct& info) {
    std::deque<DialogInfoStruct> old = dialogQueue;
    if (isDialogShown()) {
        // Closing pops the shown head; the copy keeps it, so it comes back.
        hideDialog();
    }
    // Rebuilt from the copy, because hideDialog may already have popped an entry. Entries of the
    // same kind as the new one are left out.
    dialogQueue.clear();
    dialogQueue.push_back(info);
    for (auto& queued : old)
        if (queued.dialogType_ != info.dialogType_)
            dialogQueue.push_back(std::move(queued));
}

// Any active child counts as a dialog, so an object left active under the manager keeps OnFrame
// from showing the next request.
bool DialogManager::isDialogShown() {
    for (auto* child : Object().Children())
        if (child->ActiveSelf())
            return true;
    return false;
}

// Looks through the whole queue, so it is also true while a network dialog is still waiting behind
// another one.
bool DialogManager::isNoNetworkDialogShown() const {
    for (const auto& queued : dialogQueue)
        if (queued.dialogType_ == DialogType::NO_INTERNET ||
            queued.dialogType_ == DialogType::NO_INTERNET_IN_GAME)
            return true;
    return false;
}

// Drops everything but the network dialogs: GENERAL, NO_INTERNET, INVITE becomes just NO_INTERNET.
void DialogManager::clearAllDialog() {
    std::deque<DialogInfoStruct> kept;
    for (auto& queued : dialogQueue)
        if (queued.dialogType_ == DialogType::NO_INTERNET ||
            queued.dialogType_ == DialogType::NO_INTERNET_IN_GAME)
            kept.push_back(std::move(queued));
    // The kept entries are moved out before this call, because hideDialog pops the front, which
    // may be one of them. The queue is replaced afterwards.
    hideDialog();
    dialogQueue = std::move(kept);
    if (!dialogQueue.empty())
        showDialog(dialogQueue.front());
}

void DialogManager::playParticleAnimation(engine::Vector3 pos) {
    engine::GameObject* effect = particleObj.Get();
    if (effect == nullptr)
        return;
    // The object is put at z -50, while playAnimation below still receives the caller's own z.
    effect->GetTransform().SetWorldPosition({pos.x, pos.y, -50});
    effect->SetActive(true);
    if (auto* burst = effect->GetComponent<ParicalAnimation>())
        burst->StartRoutine(burst->playAnimation(pos.x, pos.y, pos.z), "playAnimation");
}

// Goes through the normal queue, so it waits behind earlier requests. Its OK button starts the
// login in OnOkPressed.
void DialogManager::showEaryAccessDialogOnStart(const std::string& supportAddress) {
    DialogInfoStruct info;
    info.heading = "Attention";
    info.desc = "This is an early access (beta) build. Please send your feedback to " +
                supportAddress + ".";
    info.dialogType_ = DialogType::EARLY_ACCESS;
    addDialogToUI(info);
}

// Switching off spares receivers whose object has the same name as this object's parent, so the
// dialog's own buttons keep working; renaming that canvas affects the match. Switching on covers
// every receiver found, with no exception.
void DialogManager::SetInputOfOtherCanvases(bool on) {
    const auto* parent = Object().Parent();
    const std::string own = parent != nullptr ? parent->Name() : std::string();
    for (auto* receiver : GetEngine().FindComponents<CanvasInputReceiver>(true))
        if (on || receiver->Object().Name() != own)
            receiver->SetEnabled(on);
}

void DialogManager::HideAllButtons() {
    SetActive(ok_cancelBtnObj, false);
    for (auto& entry : buttonWidgetMap)
        SetActive(entry.buttonRect, false);
}

// Ends with all buttons hidden, so ShowButtons only has to turn on those of the current kind.
void DialogManager::ShowStep() {
    SetActive(BlockerBg, true);
    SetInputOfOtherCanvases(false);
    SetActive(blockerUI, true);
    SetActive(dialogObj, true);
    HideAllButtons();
}

// The list order becomes the sibling order: for EXIT, RETRY the EXIT widget gets index 0 and RETRY
// index 1. For each type the first entry with a live object is used.
void DialogManager::ShowButtons(const std::vector<DialogButtonType>& buttons) {
    int index = 0;
    for (DialogButtonType type : buttons) {
        for (auto& entry : buttonWidgetMap) {
            auto* widget = entry.buttonRect.Get();
            if (entry.name != type || widget == nullptr)
                continue;
            widget->SetActive(true);
            widget->SetSiblingIndex(index);
            break;
        }
        // Counts even when no widget was found, so the later buttons keep the index of their place
        // in the list.
        ++index;
    }
}

// Expects the front of the queue, as its callers pass it, because the handlers look at the front
// and not at what was shown. Does nothing while another dialog is up.
void DialogManager::showDialog(const DialogInfoStruct& info) {
    if (isDialogShown() || dialogQueue.empty() || !IsKnownKind(info.dialogType_))
        return;
    ShowStep();
    if (auto* heading = HeadingText.Get())
        heading->text = info.heading;
    if (auto* desc = descText.Get())
        desc->text = info.desc;

    std::vector<DialogButtonType> buttons;
    bool back = true;
    switch (info.dialogType_) {
        case DialogType::GENERAL:
        case DialogType::RATE_US:
        case DialogType::INAPP:
            buttons = ListOr(info, {B::CANCEL, B::OK});
            break;
        case DialogType::PRIVATE_EXIT:
        case DialogType::SWITCH_ACCOUNT:
            buttons = ListOr(info, {B::CANCEL, B::OK});
            back = false;
            break;
        case DialogType::INVITE:
            // For this kind URL carries the table id. Both ids are kept in members because the OK
            // and Cancel handlers reply from there.
            tojointableId = info.URL;
            playerId = info.playerId;
            buttons = {B::OK, B::CANCEL};
            break;
        case DialogType::FORCE_UPDATE:
            // With a URL the player gets EXIT and OK, and OK opens the URL. Without one there is
            // nothing to open, so RETRY takes its place.
            buttons = {B::EXIT, info.URL.empty() ? B::RETRY : B::OK};
            back = false;
            break;
        case DialogType::VIDEO_GEMS:
            tojointableId = info.URL;
            // There is no fallback list, so without buttons from the request only the back key can
            // close this dialog.
            buttons = ListOr(info, {});
            break;
        case DialogType::GEMS_BUY:
            tojointableId = info.URL;
            buttons = {B::CANCEL, B::BUY_GEMS};
            break;
        case DialogType::NO_INTERNET:
            buttons = {B::EXIT, B::RETRY};
            back = false;
            // Runs each time the dialog is shown, so also when it returns after a priority dialog
            // pushed it aside.
            if (auto* actions = Actions())
                actions->CloseMatchMaking();
            break;
        case DialogType::NO_INTERNET_IN_GAME:
            buttons = {B::RETRY};
            back = false;
            break;
        case DialogType::EXIT:
            buttons = {B::EXIT, B::CANCEL_GREEN};
            break;
        case DialogType::LOGIN_EXIT:
            buttons = {B::EXIT, B::LOGIN};
            back = false;
            break;
        case DialogType::EARLY_ACCESS:
            buttons = {B::OK};
            break;
        // IsKnownKind has already refused this kind; the case only completes the switch.
        case DialogType::ERROR:
            break;
    }
    ShowButtons(buttons);
    isBackBtnEnalbed = back;
}

// Pops the front entry even when no dialog is up, so an extra call discards a request the player
// has not seen. Call it once for each dialog closed.
void DialogManager::hideDialog() {
    SetActive(BlockerBg, false);
    SetInputOfOtherCanvases(true);
    HideAllButtons();
    if (!dialogQueue.empty())
        dialogQueue.pop_front();
    SetActive(dialogObj, false);
}

void DialogManager::OnBackPressed() {
    if (!isDialogShown() || !isBackBtnEnalbed)
        return;
    const auto type = HeadType();
    // The rating dialog leaves the back flag on, but the key is ignored here, so it has to be
    // answered with a button.
    if (type == DialogType::RATE_US)
        return;
    if (type == DialogType::INVITE) {
        // Closing an invitation silently would leave the inviter waiting.
        OnCancelPressed();
        return;
    }
    hideDialog();
}

void DialogManager::OnOkPressed() {
    const auto type = HeadType();
    if (!type)
        return;
    auto* actions = Actions();
    // A copy, so the entry stays valid even if an action changes the queue.
    const DialogInfoStruct head = dialogQueue.front();
    switch (*type) {
        // Marks the rating as shown and then goes on as GENERAL: open the URL if there is one, and
        // close.
        case DialogType::RATE_US:
            if (actions)
                actions->MarkRateUsShown();
            [[fallthrough]];
        case DialogType::GENERAL:
            if (actions && !head.URL.empty())
                actions->PerformDeepLinkOnUrl(head.URL);
            hideDialog();
            break;
        case DialogType::INVITE:
            if (actions)
                actions->ReplyInvite(tojointableId, playerId, true);
            hideDialog();
            if (actions) {
                actions->ShowWaitingForServer("Waiting For Server");
                // An invitation accepted in the battle, scene 1, returns to the lobby, scene 0; in
                // the lobby no scene is loaded.
                if (actions->ActiveSceneIndex() == 1)
                    actions->LoadScene(0);
            }
            break;
        case DialogType::FORCE_UPDATE:
            // The dialog stays: only EXIT or RETRY ends a forced update.
            if (actions && !head.URL.empty())
                actions->PerformDeepLinkOnUrl(head.URL);
            break;
        case DialogType::INAPP:
            if (actions && !head.inappId.empty())
                actions->ConvertGemsToCoins(head.inappId);
            hideDialog();
            break;
        case DialogType::NO_INTERNET:
        case DialogType::NO_INTERNET_IN_GAME:
            hideDialog();
            break;
        case DialogType::PRIVATE_EXIT:
            if (actions)
                actions->LeavePrivateTable();
            hideDialog();
            break;
        case DialogType::SWITCH_ACCOUNT:
            if (actions)
                actions->HandleSwitchAccount(true);
            hideDialog();
            break;
        case DialogType::EARLY_ACCESS:
            if (actions)
                actions->StartLogin();
            hideDialog();
            break;
        // OK has no meaning for these kinds, so the dialog stays up.
        case DialogType::VIDEO_GEMS:
        case DialogType::GEMS_BUY:
        case DialogType::ERROR:
        case DialogType::EXIT:
        case DialogType::LOGIN_EXIT:
            break;
    }
}

void DialogManager::OnCancelPressed() {
    const auto type = HeadType();
    auto* actions = Actions();
    if (type == DialogType::INVITE) {
        // The reply needs the table id, so it goes out before the id is cleared.
        if (actions)
            actions->ReplyInvite(tojointableId, playerId, false);
        tojointableId.clear();
    } else if (type == DialogType::SWITCH_ACCOUNT && actions) {
        actions->HandleSwitchAccount(false);
    }
    hideDialog();
}

void DialogManager::OnRetryPressed() {
    // Closed before the action runs: hideDialog pops whatever is in front, so a priority dialog
    // queued by the action would be lost if the order were reversed.
    hideDialog();
    if (auto* actions = Actions())
        actions->RetryConnection();
}

void DialogManager::onExitClicked() {
    hideDialog();
    if (auto* actions = Actions())
        actions->ExitFromDialog();
}

void DialogManager::onWatchVideoClick() {
    hideDialog();
    meta::Toast(meta::kVideoUnavailable);
}

void DialogManager::onBuyGemsClick() {
    // Closes first for the same reason as OnRetryPressed, as do the two login handlers below.
    hideDialog();
    if (auto* actions = Actions())
        actions->OpenGemsShop();
}

void DialogManager::onLoginAsGuestBtnClick() {
    hideDialog();
    if (auto* actions = Actions())
        actions->LoginAsGuest();
}

void DialogManager::OnGoogleLoginRetryPressed() {
    hideDialog();
    if (auto* actions = Actions())
        actions->RetryGoogleLogin();
}

void DialogManager::onRetryLoginClicked() {
    if (auto* actions = Actions())
        actions->RetryLoginAfterSignInIssue();
    hideDialog();
}

}  // namespace mavrel
