/*
 * Drives the settings panel: its switches, help and policy pages, logout and slide-in. A switch
 * handler flips a value, directly in AppSettings or through the main controller, then repaints its
 * row from what is stored. Help pages open in a web view instantiated on enable, while policy
 * pages use the shell's view with addresses from the controller's game settings. Controller and
 * shell are looked up at each use and may be absent.
 */
#include "ui/lobby/SettingsScreen.h"

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceHelper.h"
#include "core/widgets/ColorData.h"
#include "core/widgets/ColorUtils.h"
#include "device/Config.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/WebViewManager.h"
#include "ui/lobby/LegacyPanelSupport.h"
#include "ui/lobby/MainMenuPanel.h"

namespace mavrel {

namespace {

// Used for both the tween and the wait before the tween is destroyed, so the slide is not cut
// short.
constexpr double kSlideSeconds = 0.25;

// Which stored login the running account came from: the controller's
// account kind, and a Facebook account by its user name.
enum class AccountKind { Guest, Google, Facebook, Unknown };

// The name is tested before the kind: user "fb_17" with HOST_GUEST still yields Facebook. Unknown
// covers both a missing controller and any other kind.
AccountKind KindInUse() {
    auto* controller = MainApp::m_mainApp;
    if (controller == nullptr)
        return AccountKind::Unknown;
    const auto& config = controller->GetConfig();
    // A Facebook login keeps the kind of the login before it.
    if (config.User().starts_with("fb_"))
        return AccountKind::Facebook;
    if (config.AuthType() == AppData::HOST_GUEST)
        return AccountKind::Guest;
    if (config.AuthType() == AppData::HOST_GOOGLE)
        return AccountKind::Google;
    return AccountKind::Unknown;
}

}  // namespace

SettingsScreen::SettingsScreen()
    : howToPlayUrl(Config::Current().howToPlayUrl),
      aboutGameUrl(Config::Current().aboutGameUrl),
      helpAndSupportUrl(Config::Current().helpAndSupportUrl) {}

void SettingsScreen::OnEnable() {
    auto& engine = GetEngine();
    if (auto* view = engine.Instantiate(templateWebview, &Object())) {
        view->GetTransform().localScale = engine::Vector3::One();
        view->GetTransform().localPosition = {};
        goWebview = view;
    }
    // The routine first waits for two frame ends, so the colours and rows below are set before it
    // moves the panel.
    StartRoutine(PlayInitAnim(), "PlayInitAnim");
    if (auto* bg = BG.Get())
        ColorUtils::resetDefaultSpriteColor(*bg, ColorData::SETTINGS_BG_COLOR);
    if (auto* holder = buttonHolder.Get()) {
        for (auto* child : holder->Children())
            ColorUtils::resetDefaultButtonColor(*child, ColorData::SETTINGS_ITEMBG_COLOR);
    }
    // Repainted on each enable; the other two rows are painted in OnStart and by their own
    // handlers.
    RefreshRow(kChatRow, AppSettings::Instance().isChatON());
    if (auto* label = goVersionLabel.Get())
        label->text = "Version: " + DeviceHelper::GetApplicationVersion();
}

void SettingsScreen::OnStart() {
    auto& settings = AppSettings::Instance();
    RefreshRow(kNotificationRow, settings.PushNotificationOn());
    RefreshRow(kActivityRow, settings.IsPlayerNotificationActivityEnabled());
    RefreshRow(kChatRow, settings.isChatON());
}

void SettingsScreen::OnDisable() {
    RetireWholePanel(*this);
}

engine::Routine SettingsScreen::PlayInitAnim() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (auto* label = accountID.Get())
        label->text = "ACCOUNT ID";
    auto& transform = GetTransform();
    origPos = transform.localPosition;
    // The start lies one background width to the right: resting at x 0 with a width of 600, the
    // panel slides from 600 to 0. Without BG the width is 0 and it stays put.
    const float width = BG ? BG->GetTransform().rectSize.x : 0.0f;
    engine::Vector3 start = origPos;
    start.x += width;
    transform.localPosition = start;
    auto& tween = Object().AddComponent<engine::TweenPosition>();
    tween.from = start;
    tween.to = origPos;
    tween.duration = kSlideSeconds;
    tween.curve = engine::Curve::EaseInOut();
    tween.PlayForward();
    co_await engine::WaitSeconds(kSlideSeconds);
    GetEngine().Destroy(tween);
}

// Shows a switch's state on the row called `name`: the first child is active only while the
// setting is off, and the row's colour follows the state too. The row is sought under this panel
// first, then engine-wide; if none is found, nothing changes.
void SettingsScreen::RefreshRow(std::string_view name, bool on) {
    auto* row = Object().FindChild(name);
    if (row == nullptr)
        row = GetEngine().Find(name);
    if (row == nullptr)
        return;
    if (auto* off = row->Child(0))
        off->SetActive(!on);
    ColorUtils::resetDefaultSpriteColor(
        *row, on ? ColorData::SETTINGS_ON_BG_COLOR : ColorData::SETTINGS_OFF_BG_COLOR);
}

void SettingsScreen::TableChatActive() {
    auto& settings = AppSettings::Instance();
    settings.SetIsChatON(!settings.isChatON());
    RefreshRow(kChatRow, settings.isChatON());
}

void SettingsScreen::PushNotification() {
    auto& settings = AppSettings::Instance();
    const bool on = !settings.PushNotificationOn();
    // With a controller the change goes through it alone; the setting is written here only without
    // one. The row is then painted from the settings in both cases.
    if (auto* controller = MainApp::m_mainApp)
        controller->ChangePushNotificationSetting(on);
    else
        settings.SetPushNotificationOn(on);
    RefreshRow(kNotificationRow, settings.PushNotificationOn());
}

void SettingsScreen::ActivityNotificationMessage() {
    auto& settings = AppSettings::Instance();
    settings.SetIsPlayerNotificationActivityEnabled(
        !settings.IsPlayerNotificationActivityEnabled());
    RefreshRow(kActivityRow, settings.IsPlayerNotificationActivityEnabled());
}

void SettingsScreen::DoLogout() {
    auto& settings = AppSettings::Instance();
    // The account kind comes from the controller's config, so it is worked out, and the matching
    // login cleared, before the controller's own logout runs.
    switch (KindInUse()) {
        case AccountKind::Guest:
            settings.clearGuestLoginCredentials();
            break;
        case AccountKind::Google:
            settings.ClearGoogleLoginCredentials();
            break;
        case AccountKind::Facebook:
            settings.clearFbLoginCredentials();
            break;
        case AccountKind::Unknown:
            // No account kind to go by: the stored guest id decides.
            if (settings.GuestId().empty())
                settings.clearFbLoginCredentials();
            else
                settings.clearGuestLoginCredentials();
            break;
    }
    if (auto* controller = MainApp::m_mainApp)
        controller->DoLogout(true);
    if (auto* shell = ShellOnGameController())
        shell->showLoginPanel();
}

void SettingsScreen::OnSoundSettingClicked() {
    if (auto* menu = GetEngine().FindWithTag("MainMenuPanel")) {
        if (auto* panel = menu->GetComponent<MainMenuPanel>())
            panel->SoundOptions();
    }
    OnClosePressed();
}

void SettingsScreen::NotAvailable(const std::string& title) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showToast(title + " is not available");
}

// Opens a help page in this screen's own view. An empty address gives a toast, while a missing
// view or manager ends quietly. The view is activated last, so a refused page does not reach that
// step.
void SettingsScreen::OpenEmbedded(const std::string& url, const std::string& title) {
    if (url.empty()) {
        NotAvailable(title);
        return;
    }
    auto* view = goWebview.Get();
    auto* manager = view != nullptr ? view->GetComponent<WebViewManager>() : nullptr;
    if (manager == nullptr)
        return;
    manager->Url = url;
    manager->openView();
    if (manager->pageRefused())
        return;
    manager->setTitle(title);
    view->SetActive(true);
}

void SettingsScreen::GameTutorial() {
    OpenEmbedded(howToPlayUrl, "How To Play");
}

void SettingsScreen::AboutGame() {
    OpenEmbedded(aboutGameUrl, "About Game");
}

void SettingsScreen::HelpAndSupport() {
    OpenEmbedded(helpAndSupportUrl, "Help And Support");
}

// `privacy` picks the privacy address, otherwise the terms address is used. The page opens in the
// shell's web view rather than goWebview, so it needs the shell.
void SettingsScreen::OpenServerPage(bool privacy, const std::string& title) {
    auto* controller = MainApp::m_mainApp;
    // Before the game settings have come there is no address to open, and
    // no overlay is left waiting for a page that never loads.
    const GameStuffData* stuff =
        controller != nullptr && controller->GameStuff() ? &*controller->GameStuff() : nullptr;
    const std::string url = stuff != nullptr ? (privacy ? stuff->privacyUrl : stuff->tNcUrl) : "";
    // Covers three cases at once: no controller, settings not yet received, and an empty address
    // in them.
    if (url.empty()) {
        NotAvailable(title);
        return;
    }
    auto* shell = Seam<Shell>::Instance();
    auto* manager = shell != nullptr ? shell->getWebView() : nullptr;
    // Checked before the waiting overlay goes up, so a missing view cannot leave it showing.
    if (manager == nullptr)
        return;
    shell->showWaitingForServerUI("Loading....");
    manager->Url = url;
    manager->openView();
    if (manager->pageRefused())
        return;
    manager->setTitle(title);
    manager->Object().SetActive(true);
}

void SettingsScreen::PrivacyPolicies() {
    OpenServerPage(true, "Privacy Policies");
}

void SettingsScreen::TermAndCondition() {
    OpenServerPage(false, "Term And Condition");
}

void SettingsScreen::OnClosePressed() {
    // Deactivating the object is the whole close; OnDisable then passes the panel to
    // RetireWholePanel.
    Object().SetActive(false);
}

}  // namespace mavrel
