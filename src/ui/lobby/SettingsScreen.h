#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "ui/lobby/BaseUIPanel.h"

#include <string>
#include <string_view>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// The older lobby's settings panel: three on/off switches (table chat, push
// notifications, activity notifications) with their status rows, logout,
// the sound settings, five information pages in a web view, the version and
// an account label. It slides in from the right when it opens, with a fresh
// embedded web view each time, and goes with its object when it becomes
// inactive. The base panel's step closes it on the back key. Main thread.
class SettingsScreen : public BaseUIPanel {
public:
    static constexpr std::string_view kChatRow = "ChatStatus";
    static constexpr std::string_view kNotificationRow = "NotificationStatus";
    static constexpr std::string_view kActivityRow = "ActivityStatus";

    // The template of the embedded web view panel.
    std::string templateWebview = "EmbeddedWebView";
    engine::Ref<engine::GameObject> goWebview;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::GameObject> buttonHolder;
    engine::Ref<engine::Label> goVersionLabel;
    engine::Ref<engine::Label> accountID;
    engine::Vector3 origPos;

    // The three pages of the game's own site, from the configuration; an
    // empty one is not opened and a toast says so.
    std::string howToPlayUrl;
    std::string aboutGameUrl;
    std::string helpAndSupportUrl;

    SettingsScreen();

    void TableChatActive();
    void PushNotification();
    void ActivityNotificationMessage();
    // Clears the stored credentials of the account kind the controller is
    // logged in with, then logs out for good and shows the login panel.
    void DoLogout();
    void OnSoundSettingClicked();
    void GameTutorial();
    void AboutGame();
    void HelpAndSupport();
    void PrivacyPolicies();
    void TermAndCondition();
    void OnClosePressed();
    void HandleBackButtonPressedEvent() override { OnClosePressed(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void RefreshRow(std::string_view name, bool on);
    void OpenEmbedded(const std::string& url, const std::string& title);
    void NotAvailable(const std::string& title);
    void OpenServerPage(bool privacy, const std::string& title);
    engine::Routine PlayInitAnim();
};

}  // namespace mavrel
