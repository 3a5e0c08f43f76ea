#pragma once

#include "app/Seam.h"
#include "device/Event.h"

#include <string>
#include <vector>

namespace mavrel {

// The kinds of modal dialog the dialog manager knows; it picks the buttons
// and their actions by kind.
enum class DialogType {
    GENERAL = 0,
    RATE_US = 1,
    INVITE = 2,
    FORCE_UPDATE = 3,
    VIDEO_GEMS = 4,
    GEMS_BUY = 5,
    INAPP = 6,
    ERROR = 7,
    NO_INTERNET = 8,
    NO_INTERNET_IN_GAME = 9,
    EXIT = 10,
    PRIVATE_EXIT = 11,
    LOGIN_EXIT = 12,
    SWITCH_ACCOUNT = 13,
    EARLY_ACCESS = 14,
};

// A button a dialog shows, in list order.
enum class DialogButtonType {
    OK = 0,
    CANCEL = 1,
    ACCEPT = 2,
    REJECT = 3,
    BUY_COINS = 4,
    BUY_GEMS = 5,
    WATCH_VIDEO = 6,
    EXIT = 7,
    RETRY = 8,
    LOGIN = 9,
    CANCEL_GREEN = 10,
    LOGIN_AS_GUEST = 11,
    RETRY_GOOGLELOGIN = 12,
};

enum class NotificationType { GENERAL = 0, REMATCH = 1 };

// The screen the main menu opens on.
enum class ScreenEnum { MAIN_MENU = 0, SHOP = 1, TOURNAMENT = 2, INAPP = 3 };

class WebViewManager;

// What the controller asks of the application shell: overlays, dialogs,
// loading texts and the data-loading bar, and the scene decisions after a
// close. The shell registers itself (Seam<Shell>); tests register a fake.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void showWaitingForServerUI(const std::string& text) = 0;
    virtual void hideWaitingForServerUI() = 0;
    virtual void showDialog(const std::string& heading, const std::string& text,
                            DialogType type) = 0;
    virtual void showNotification(const std::string& text, bool autoHide,
                                  NotificationType type) = 0;
    // Sets up the store's billing once the catalogue offers gem packs.
    virtual void InitStore() {}
    // Queues a notice that shows once the lobby's loading bar is full.
    virtual void queueAdminMessage(const std::string& header, const std::string& message,
                                   const std::string& msgType) = 0;
    virtual void changeLoadingText(const std::string& text) = 0;
    // Advances the data-loading bar by that share, in percent.
    virtual void updateDataLoading(float percent) = 0;
    // After a close or without network: the shell's re-login or switch to
    // the main scene.
    virtual void checkIfSwitchToMainScene(bool force, bool showNoConnection) = 0;
    // The build index of the active scene; 0 is the lobby.
    virtual int ActiveSceneIndex() = 0;
    // The data-loading panel's fill, 1.0 when full.
    virtual float DataLoadingFill() = 0;

    // What the platform services ask of the shell. Each has a harmless
    // default so that a fake overrides only what its test looks at.

    // The one entry for every modal dialog, with its address, player,
    // product and buttons.
    virtual void showDialog(const std::string& heading, const std::string& text, DialogType type,
                            const std::string& /*url*/, const std::string& /*playerId*/,
                            const std::string& /*inappId*/,
                            const std::vector<DialogButtonType>& /*buttons*/) {
        showDialog(heading, text, type);
    }
    // The web view of the notification canvas, or nullptr.
    virtual WebViewManager* getWebView() { return nullptr; }
    // An exception caught elsewhere, as text.
    virtual void HandleException(const std::string& /*text*/) {}
    // Raises the shell's inventory-received event.
    virtual void FireInventoryReceived() {}
    // Starts the login when the controller is logged out.
    virtual void startLogin() {}

    // The deep-link targets, each a plain forward to a lobby screen.
    virtual void openMenu() {}
    virtual void openCharDeatil(int /*id*/) {}
    virtual void playGame() {}
    virtual void chalangeFriend() {}
    virtual void openLeaderBoard() {}
    virtual void openAchivement() {}
    virtual void openGameMessage() {}
    virtual void openBattleReport() {}
    virtual void joinTournamnet() {}
    virtual void openOffer() {}
    virtual void FBLoginDeepLink() {}

    // Raised 2 s after the lobby's main panel is shown; the deep-link reader
    // performs the stored link then.
    Event<Shell*> ProcessDeepLinkAction;

    // Table and match requests. Each does nothing unless the shell overrides
    // it, so a shell built before them still links.
    // A dialog with these buttons in this order instead of its type's own.
    virtual void showDialogWithButtons(const std::string& heading, const std::string& text,
                                       DialogType type,
                                       const std::vector<DialogButtonType>& buttons) {
        showDialog(heading, text, type, "", "", "", buttons);
    }
    virtual void hideNotification(NotificationType /*type*/) {}
    // Starts loading the battle scene in the background, held before
    // activation until the match hub shows the table.
    virtual void switchToMavrelScene() {}
    virtual void switchCurrentScreenOnMainMenu(ScreenEnum /*screen*/) {}
    // Loads the scene of that build index now (0 is the lobby).
    virtual void loadScene(int /*index*/) {}
    // A plain alert with one text.
    virtual void showAlertDialog(const std::string& /*text*/) {}
    // A short text that fades by itself.
    virtual void showToast(const std::string& /*message*/) {}
    // A battle paused for a server that stayed silent through its whole
    // wait: back to the lobby with the no-connection dialog.
    virtual void leaveStalledBattle() { checkIfSwitchToMainScene(true, true); }
};

// Shows an auto-hiding general notification when a shell is registered.
inline void NotifyGeneral(const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showNotification(text, true, NotificationType::GENERAL);
}

// Hides the waiting overlay when a shell is registered.
inline void HideWaitingOverlay() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->hideWaitingForServerUI();
}

}  // namespace mavrel
