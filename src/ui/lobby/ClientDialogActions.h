#pragma once

#include "ui/lobby/DialogActions.h"

namespace mavrel {

// The running client's dialog actions: the buttons reach the controller, the
// shell, the login orchestration, deep links and the main menu that exist
// at the time of the press; what is missing is skipped.
class ClientDialogActions final : public DialogActions {
public:
    void PerformDeepLinkOnUrl(const std::string& url) override;
    void MarkRateUsShown() override;
    void ReplyInvite(const std::string& tableId, const std::string& playerId, bool accept) override;
    void ShowWaitingForServer(const std::string& text) override;
    int ActiveSceneIndex() override;
    void LoadScene(int index) override;
    void ConvertGemsToCoins(const std::string& inappId) override;
    void LeavePrivateTable() override;
    void HandleSwitchAccount(bool useGoogle) override;
    void StartLogin() override;
    void CloseMatchMaking() override;
    void RetryConnection() override;
    void ExitFromDialog() override;
    void OpenGemsShop() override;
    void LoginAsGuest() override;
    void RetryGoogleLogin() override;
    void RetryLoginAfterSignInIssue() override;
};

}  // namespace mavrel
