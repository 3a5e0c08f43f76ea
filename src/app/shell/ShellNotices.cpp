// What the shell tells the player outside the battle screen: dialogs, the
// waiting overlay, toasts and banners, the connection-state texts and the
// server's admin notices; and the controller events it takes and raises again.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/utils/Util.h"
#include "core/widgets/ToastManagerScript.h"
#include "device/Log.h"
#include "match/session/AppDelegate.h"

namespace mavrel {

// Forwards to the full form with the address, both ids and the button list empty, so the dialog
// carries only a heading, a text and a type.
void MainApplication::showDialog(const std::string& heading, const std::string& text,
                                 DialogType type) {
    showDialog(heading, text, type, {}, {}, {}, {});
}

void MainApplication::showDialog(const std::string& heading, const std::string& text,
                                 DialogType type, const std::string& url,
                                 const std::string& playerId, const std::string& inappId,
                                 const std::vector<DialogButtonType>& buttons) {
    DialogInfoStruct info;
    info.heading = heading;
    info.desc = text;
    info.dialogType_ = type;
    info.URL = url;
    info.playerId = playerId;
    info.inappId = inappId;
    // An empty list leaves buttonToAdd as DialogInfoStruct sets it up, so a caller that passes {}
    // does not overwrite the struct's own default.
    if (!buttons.empty())
        info.buttonToAdd = buttons;
    // Without a dialog manager the request is dropped, not kept for later.
    if (dialogManager != nullptr)
        dialogManager->addDialogToUI(info);
}

// The table id only selects the dialog type and is not passed on to the dialog. During the
// tutorial it is not looked at: the type is EXIT and the text warns about the restart. Otherwise
// an empty id gives EXIT and a non-empty one PRIVATE_EXIT.
void MainApplication::showExitDialog(const std::string& tableId) {
    auto* battle = Seam<BattleView>::Instance();
    if (battle != nullptr && battle->InTutorial()) {
        showDialog("Exit Game",
                   "Are you sure you want to exit? Tutorial will restart when you start game "
                   "again.",
                   DialogType::EXIT);
        return;
    }
    showDialog("Exit Game", "Are you sure you want to quit?",
               tableId.empty() ? DialogType::EXIT : DialogType::PRIVATE_EXIT);
}

void MainApplication::showWaitingForServerUI(const std::string& text) {
    if (waitingServerUIScript != nullptr)
        waitingServerUIScript->showWaitingUI(text);
}

void MainApplication::hideWaitingForServerUI() {
    if (waitingServerUIScript != nullptr)
        waitingServerUIScript->hideWaitingUI();
}

void MainApplication::showToast(const std::string& message) {
    if (m_ToastManager != nullptr)
        m_ToastManager->Show(message);
}

void MainApplication::showNotification(const std::string& text, bool autoHide,
                                       NotificationType type) {
    if (notificationManager != nullptr)
        notificationManager->showNotification(text, autoHide, type);
}

void MainApplication::hideNotification(NotificationType type) {
    if (notificationManager != nullptr)
        notificationManager->ForcedRemoveNotification(type);
}

void MainApplication::showAlertDialog(const std::string& text) {
    Util::showAlertDialog(text);
}

// Each state may address two places, because the scene decides which one is visible:
// changeLoadingText reaches the lobby's data loading panel while that is active, and
// showLoadingPanel reaches only the battle's network overlay. In the lobby STATE_OPEN therefore
// reads "Logged in". In the battle the overlay gets "Fetching active battle", which
// GetActiveTables at once replaces with "Searching previous tables".
void MainApplication::OnJabberStateChange(XmppState state) {
    switch (state) {
        case STATE_NONE:
        case STATE_CLOSED:
            // In the lobby this takes down the loading panel, which the showLoadingPanel call
            // below does not put back; in the battle the overlay is switched off and then shown
            // again with the new text.
            hideLoadingPanel();
            changeLoadingText("Connecting");
            showLoadingPanel("Connecting");
            break;
        case STATE_START:
            changeLoadingText("Connecting");
            showLoadingPanel("Connecting");
            break;
        // Only the lobby's text changes here; a battle overlay keeps the message it already shows.
        case STATE_OPENING:
            changeLoadingText("Connected");
            break;
        case STATE_OPEN:
            changeLoadingText("Logged in");
            showLoadingPanel("Fetching active battle");
            GetActiveTables();
            break;
    }
}

// Stores the notice without showing it; it appears when HandleAdminMessageIfAny next drains the
// queue. The initializer takes the text before the header, the reverse of the parameter order, and
// leaves the last member empty.
void MainApplication::queueAdminMessage(const std::string& header, const std::string& message,
                                        const std::string& msgType) {
    adminMsgQueue.push_back({message, header, msgType, {}});
}

// An "update" notice is shown at once in any scene. The others need scene 0 and a loading bar
// filled to 1: at a fill of 0.6 in the lobby, or at any fill in the battle, they are queued. A
// notice shown directly does not drain the queue, so it can appear ahead of older ones still
// waiting.
void MainApplication::HandleOnAdminMsgReceived(const AdminMessageStruct& message) {
    if (message.msgType == "update") {
        showAdminMessage(message);
        return;
    }
    if (ActiveSceneIndex() != 0 || DataLoadingFill() < 1.0f)
        adminMsgQueue.push_back(message);
    else
        showAdminMessage(message);
}

void MainApplication::HandleAdminMessageIfAny() {
    while (!adminMsgQueue.empty()) {
        // The notice is copied and popped before it is shown, so showAdminMessage holds no
        // reference into the queue and a notice queued meanwhile is picked up by the same loop.
        // The loop does not wait for one dialog to close before it hands over the next.
        const AdminMessageStruct head = adminMsgQueue.front();
        adminMsgQueue.pop_front();
        showAdminMessage(head);
    }
}

// The type string selects the dialog type and a default title, and a non-empty header replaces
// that title. A type other than the three named here is dropped without a dialog.
void MainApplication::showAdminMessage(const AdminMessageStruct& message) {
    DialogType type;
    std::string title;
    if (message.msgType == "general") {
        type = DialogType::GENERAL;
        title = "Message";
    } else if (message.msgType == "rateus") {
        // Checked when the notice is shown, not when it is queued, so a request that waited in the
        // queue is still dropped if the rating prompt has been shown in the meantime.
        if (AppSettings::Instance().isRateUsShown())
            return;
        type = DialogType::RATE_US;
        title = "Message";
    } else if (message.msgType == "update") {
        type = DialogType::FORCE_UPDATE;
        title = "Update Available";
    } else {
        return;
    }
    if (!message.Header.empty())
        title = message.Header;
    // The dialog opens its address on a button press: only one the client may
    // act on is handed over.
    std::string url;
    // A refused address costs the notice only its link: the dialog still appears with its title
    // and text, and with an empty url.
    if (!message.url.empty()) {
        if (addressPolicy_.Allows(message.url))
            url = message.url;
        else
            Log::Info("admin notice: its address is neither a game link nor a web page; dropped");
    }
    showDialog(title, message.Message, type, url, {}, {}, {});
}

void MainApplication::OnJoinPublicTableError(const std::string& text, bool buyGems,
                                             bool watchVideo) {
    hideLoadingPanel();
    // The matchmaking screen is taken down before either message, so the player is not left on it
    // after a failed join.
    if (matchMakingcontroller != nullptr) {
        if (auto* screen = matchMakingcontroller->matchMakingScript())
            screen->DeactivatePanel();
    }
    // With no remedy to offer, the given text appears as a notification that hides itself.
    // Otherwise a dialog with fixed wording takes its place and the given text is not shown.
    if (!buyGems && !watchVideo) {
        showNotification(text, true, NotificationType::GENERAL);
        return;
    }
    // At least one flag is set here, so the list holds one or two entries and showDialog does
    // replace the default buttons. With both flags set, BUY_GEMS comes before WATCH_VIDEO.
    std::vector<DialogButtonType> buttons;
    if (buyGems)
        buttons.push_back(DialogButtonType::BUY_GEMS);
    if (watchVideo)
        buttons.push_back(DialogButtonType::WATCH_VIDEO);
    showDialog("Out of trophies", "Please  watch video to play more", DialogType::VIDEO_GEMS, {},
               {}, {}, buttons);
}

// Logs the failure, shows the dialog and then raises the shell's own event, so listeners run after
// the dialog has been requested. Without a current user the balances are logged as 0.
void MainApplication::OnPurchaseCoinError(const PurchaseCoinFromGemsStruct& record) {
    auto* user = Mp != nullptr ? Mp->GetCurrentUser() : nullptr;
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogCoinsEarnedFail(record.id_, user != nullptr ? user->Gems() : 0,
                                      user != nullptr ? user->Money() : 0);
    if (record.buygems)
        showDialog("Buy Gems", record.error, DialogType::GEMS_BUY);
    else
        showDialog("ERROR", record.error, DialogType::GENERAL);
    OnHandlePurchaseCoinError.Raise(
        this, GenericEventArgs2<std::string, bool>(record.error, record.buygems));
}

// Success is only logged: unlike the error path, it shows no dialog and raises no event of the
// shell.
void MainApplication::OnPurchaseCoinSuccess(const PurchaseCoinFromGemsStruct& record) {
    auto* user = Mp != nullptr ? Mp->GetCurrentUser() : nullptr;
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogCoinsEarnedSuccess(record.id_, user != nullptr ? user->Gems() : 0,
                                         user != nullptr ? user->Money() : 0);
}

void MainApplication::HandleException(const std::string& text) {
    // The explicit string_view selects the other overload; passing the string itself would call
    // this function again without end.
    HandleException(std::string_view(text));
}

void MainApplication::HandleException(std::string_view text) {
    Log::Errorf("caught exception: {}", text);
    // In the lobby there is no battle to rebuild, so logging is enough.
    if (ActiveSceneIndex() == 0)
        return;
    // The battle may have been left half-updated: the server's snapshot of
    // the table rebuilds it.
    auto* model = Seam<CurrentMatchModel>::Instance();
    auto* hub = MainApp::m_mainApp;
    if (model == nullptr || hub == nullptr || !hub->IsLoggedIn())
        return;
    // The rejoin needs a match model, a logged-in hub and a known table; if one of them is
    // missing, the exception is only logged.
    if (auto table = model->TableJid()) {
        Log::Info("resyncing the battle's table after an exception");
        hub->RejoinTable(*table, true);
    }
}

void MainApplication::subscribeEvents() {
    auto* hub = MainApp::m_mainApp;
    if (hub == nullptr)
        return;
    // Each subscription keeps its remover; those unsubscribeEvents takes back
    // go to removable_, the others stay until the shell is destroyed.
    auto add = [&](auto& event, auto handler, bool removable) {
        // The token is the only handle for taking this handler off again, so it is copied into the
        // remover.
        auto token = event.Add(std::move(handler));
        // A controller already gone took its events with it.
        auto remove = [hub, &event, token] {
            if (MainApp::m_mainApp == hub)
                event.Remove(token);
        };
        (removable ? removable_ : lasting_).push_back(remove);
    };
    // The match hub asks for the battle scene once a table's snapshot arrived.
    if (auto* match = dynamic_cast<AppDelegate*>(hub->getAppDelegate()))
        add(
            match->OnShowGameTable, [this] { OnShowGameTable(); }, true);
    // An empty handler like this one does nothing when the event fires; it only holds a
    // subscription that is taken back with the other removable ones.
    add(
        hub->OnJoinPublicTableSuccess, [] {}, true);
    add(
        hub->OnJoinPublicTableError,
        [this](const std::string& t, bool g, bool v) { OnJoinPublicTableError(t, g, v); }, true);
    add(
        hub->OnJabberStateChange, [this](XmppState s) { OnJabberStateChange(s); }, true);
    add(
        hub->OnRejoinTableSuccess, [this](const Jid& t, bool j) { OnRejoinTableSuccess(t, j); },
        true);
    add(
        hub->OnRejoinTableError, [this](const std::string& t) { OnRejoinTableError(t); }, true);
    add(
        hub->OnActiveTableRetrieveSuccess,
        [this](const std::optional<Jid>& t) { OnActiveTableRetrieveSuccess(t); }, true);
    add(
        hub->OnActiveTableRetrieveError,
        [this](const std::string& t) { OnActiveTableRetrieveError(t); }, true);
    add(
        hub->OnInMaintainanceMode, [] {}, true);
    add(
        hub->OnLeaderBoardError, [](const std::string&) {}, true);
    add(
        hub->OnLeaderBoardSuccess, [](const std::vector<std::shared_ptr<Friend>>&) {}, true);
    add(
        hub->PropertyChanged, [](const std::string&) {}, false);
    // The forwarding handlers raise the shell's event with the shell as sender and the values
    // packed into one argument object, so listeners can depend on the shell instead of the hub.
    add(
        hub->OnHandlePurchaseCharacterError,
        [this](const PurchaseCharacterErrorStruct& r) {
            OnHandlePurchaseCharacterError.Raise(this, GenericEventArgs1(r));
        },
        true);
    add(
        hub->OnHandlePurchaseCharacterSuccess,
        [this](const ConsumeCharacterProductStruct& r) {
            OnHandlePurchaseCharacterSuccess.Raise(this, GenericEventArgs1(r));
        },
        true);
    add(
        hub->OnHandlePurchaseChestSuccess,
        [this](const ConsumeChestProductStruct& r) {
            OnHandlePurchaseChestSuccess.Raise(this, GenericEventArgs1(r));
        },
        true);
    add(
        hub->OnHandlePurchaseChestError,
        [this](const std::string& t, bool g) {
            OnHandlePurchaseChestError.Raise(this, GenericEventArgs2<std::string, bool>(t, g));
        },
        true);
    // Coin errors go through a method that also logs and shows a dialog, while character and chest
    // errors are only raised again. Being lasting, this handler still works after
    // unsubscribeEvents.
    add(
        hub->OnHandlePurchaseCoinError,
        [this](const PurchaseCoinFromGemsStruct& r) { OnPurchaseCoinError(r); }, false);
    add(
        hub->OnHandlePurchaseCoinSuccess,
        [this](const PurchaseCoinFromGemsStruct& r) { OnPurchaseCoinSuccess(r); }, false);
    add(
        hub->OnHandleCrownChestUpdate, [this] { OnHandleCrownChestUpdate.Raise(this); }, true);
    add(
        hub->OnAdminMsgReceived,
        [this](const AdminMessageStruct& m) { HandleOnAdminMsgReceived(m); }, true);
    add(
        hub->OnCreatePrivateTableSuccess,
        [this](const TableData& t) {
            OnHandleCreatePrivateTableSuccess.Raise(this, GenericEventArgs1(t));
        },
        true);
    // The shell's event has a different name from the hub's, OnHandleTableUpdateReceived, and
    // carries the table id, the seat and the killed flag in that order.
    add(
        hub->OnHandleTableSeatUpdateReceived,
        [this](const std::string& id, const SeatInfoStruct& seat, bool killed) {
            OnHandleTableUpdateReceived.Raise(
                this, GenericEventArgs3<std::string, SeatInfoStruct, bool>(id, seat, killed));
        },
        true);
    add(
        hub->OnProductsReceived, [this] { OnProductsReceived.Raise(this); }, false);
    add(
        hub->OnHandleLeaveTableSuccess, [this] { OnLeaveTableSuccess.Raise(this); }, true);
    // Both tournament results are lasting subscriptions, unlike the public join results above.
    add(
        hub->OnJoinTournamentTableError,
        [this](const std::string& t) {
            OnHandleJoinTournamentError.Raise(this, GenericEventArgs1<std::string>(t));
        },
        false);
    add(
        hub->OnJoinTournamentTableSuccess,
        [this](const std::string& id, const std::string& level) {
            OnHandleJoinTournamentSuccess.Raise(
                this, GenericEventArgs2<std::string, std::string>(id, level));
        },
        false);
}

void MainApplication::unsubscribeEvents() {
    if (MainApp::m_mainApp == nullptr)
        return;
    // The removers must run before the list is cleared, since they hold the only tokens. After
    // that a second call finds nothing to do, and lasting_ is left alone.
    for (auto& remove : removable_)
        remove();
    removable_.clear();
}

}  // namespace mavrel
