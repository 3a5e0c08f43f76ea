#pragma once

#include <string>

namespace mavrel {

// What the dialog buttons do outside the dialog: the controller, the login
// orchestration, deep links, the main menu and the application. The client
// registers its implementation (Seam<DialogActions>); tests a recording fake.
class DialogActions {
public:
    virtual ~DialogActions() = default;

    virtual void PerformDeepLinkOnUrl(const std::string& url) = 0;
    virtual void MarkRateUsShown() = 0;
    virtual void ReplyInvite(const std::string& tableId, const std::string& playerId,
                             bool accept) = 0;
    virtual void ShowWaitingForServer(const std::string& text) = 0;
    // Build index of the active scene: 0 the lobby, 1 the battle.
    virtual int ActiveSceneIndex() = 0;
    virtual void LoadScene(int index) = 0;
    virtual void ConvertGemsToCoins(const std::string& inappId) = 0;
    virtual void LeavePrivateTable() = 0;
    virtual void HandleSwitchAccount(bool useGoogle) = 0;
    virtual void StartLogin() = 0;
    virtual void CloseMatchMaking() = 0;
    // Retry: log out when logged in, drop the content bundles, force the
    // return to the lobby and start the login.
    virtual void RetryConnection() = 0;
    // Exit: quit in the lobby or the tutorial, else leave the battle.
    virtual void ExitFromDialog() = 0;
    virtual void OpenGemsShop() = 0;
    virtual void LoginAsGuest() = 0;
    virtual void RetryGoogleLogin() = 0;
    // Signed in elsewhere: reset the retry count and Facebook state, store
    // the main panel as the one to load, reload the lobby and log in again.
    virtual void RetryLoginAfterSignInIssue() = 0;
};

}  // namespace mavrel
