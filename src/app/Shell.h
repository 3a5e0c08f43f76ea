#pragma once

#include "app/Seam.h"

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

enum class NotificationType { GENERAL = 0, REMATCH = 1 };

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
    // An invitation dialog: the dialog manager answers it for that table
    // and, when known, that player (empty otherwise).
    virtual void showInviteDialog(const std::string& heading, const std::string& text,
                                  const std::string& /*tableId*/, const std::string& /*player*/) {
        showDialog(heading, text, DialogType::INVITE);
    }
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
    // Sets up the store's billing once the catalogue offers gem packs.
    virtual void InitStore() {}
};

// Hides the waiting overlay when a shell is registered.
inline void HideWaitingOverlay() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->hideWaitingForServerUI();
}

}  // namespace mavrel
