#pragma once

#include "app/Screens.h"
#include "app/Shell.h"

#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class GameObject;
}

namespace mavrel {

// What the lobby screens offer the shell. Each is implemented by a screen
// component of the lobby (or of a canvas the shell loads), which the shell
// finds on its object by these interfaces; tests put recording fakes there.

// One modal dialog as handed to the dialog manager.
struct DialogInfoStruct {
    std::string heading;
    std::string desc;
    DialogType dialogType_ = DialogType::GENERAL;
    std::string URL;
    std::string playerId;
    std::string inappId;
    // None: the dialog type's default buttons.
    std::optional<std::vector<DialogButtonType>> buttonToAdd;
};

// The dialog manager of the notification canvas: queues dialogs and shows
// them one at a time.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual void addDialogToUI(const DialogInfoStruct& info) = 0;
    virtual bool isDialogShown() = 0;
    virtual void OnBackPressed() = 0;
};

// The modal overlay shown while a request is outstanding.
class WaitingOverlay {
public:
    virtual ~WaitingOverlay() = default;

    virtual void showWaitingUI(const std::string& message) = 0;
    virtual void hideWaitingUI() = 0;
};

// The top banner queue of the notification canvas.
class NotificationBanner {
public:
    virtual ~NotificationBanner() = default;

    virtual void showNotification(const std::string& text, bool autoHide,
                                  NotificationType type) = 0;
    virtual void ForcedRemoveNotification(NotificationType type) = 0;
};

// The post-login loading panel of the lobby.
class DataLoadingView {
public:
    virtual ~DataLoadingView() = default;

    virtual void changeLoadingText(const std::string& text) = 0;
    // Raises the bar's target fill by the fraction, capped at 1.
    virtual void FillBarTween(float fraction) = 0;
    virtual float getCurrentImageFill() = 0;
    // True while no data has arrived.
    virtual bool shouldReloadScene() = 0;
};

// The lobby home panel's handlers the shell calls.
class HomePanel {
public:
    virtual ~HomePanel() = default;

    virtual void joinMavrelTable() = 0;
    virtual void joinPublicTable(const std::string& tableId) = 0;
    virtual void onChallangeClicked() = 0;
    virtual void OnLeaderBoardButtonClicked() = 0;
    virtual void OnAchievementButtonClicked() = 0;
    virtual void OnMessageButtonClicked() = 0;
    virtual void OnBattleReportButtonClicked() = 0;
    virtual void OnTournamentClicked() = 0;
    virtual void resetGameMszBtn() = 0;
};

// The lobby's main menu.
class MainMenuView {
public:
    virtual ~MainMenuView() = default;

    virtual void checkPanelToOpen() = 0;
    // Closes the in-app web view when shown; true when it did.
    virtual bool disableWebView() = 0;
    virtual void HandleBackPressedMenuScreen() = 0;
    virtual void openCharacterDeatil(int id) = 0;
    // The home panel found on the menu's MenuPanel, or nullptr.
    virtual HomePanel* MenuPanelCenter() = 0;
    // Turns the touch input of the panels' horizontal scroll view on or off.
    virtual void SetScrollTouch(bool on) = 0;
};

// The older lobby panel on the main panel object.
class LegacyMenuPanel {
public:
    virtual ~LegacyMenuPanel() = default;

    virtual void hideAllPanels() = 0;
    virtual void showPanel(engine::GameObject& panel) = 0;
    virtual void showPromos() = 0;
    virtual void OnTapjoyConnect() = 0;
};

// The lobby's popup host; registered while it exists (Seam<PopupHost>).
class PopupHost {
public:
    virtual ~PopupHost() = default;

    virtual bool IsAnyPopUpActive() = 0;
    virtual void DisablePopUps() = 0;
};

// The tournament screen; registered while it exists (Seam<TournamentPanel>).
class TournamentPanel {
public:
    virtual ~TournamentPanel() = default;

    virtual bool IsPanelActive() = 0;
    // Hides the panel; the panel then lets the shell flush its admin notices.
    virtual void DeactivatePanel() = 0;
    virtual void OpenTournamentScreen(bool forced) = 0;
};

// The controller of the match-making canvas.
class MatchMakingCanvas {
public:
    virtual ~MatchMakingCanvas() = default;

    virtual MatchMakingScreen* matchMakingScript() = 0;
    virtual void DeactivatePanel() = 0;
};

// The billing component on the object tagged "InAPPBilling".
class BillingStore {
public:
    virtual ~BillingStore() = default;

    virtual void MapAndInitializeStore() = 0;
    virtual void PurchaseProduct(const std::string& sku) = 0;
};

}  // namespace mavrel
