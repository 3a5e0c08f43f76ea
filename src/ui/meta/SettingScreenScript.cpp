/*
 * Connects the settings popup's widgets with the settings store, the login services, the web view
 * and the mail program. Each enabling subscribes to the Facebook login result and writes the
 * stored values into the switches and rows. From then on, change handlers save the new value while
 * click handlers only rewrite the "On" or "Off" beside a switch. The pages all go through
 * OpenPage, which deals with missing addresses in one place. Disabling drops the subscription and
 * closes through the popup host.
 */
#include "ui/meta/SettingScreenScript.h"

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/CurrentUser.h"
#include "core/media/AudioManager.h"
#include "core/platform/DeviceHelper.h"
#include "device/Log.h"
#include "device/OutsideBrowser.h"
#include "device/PlayGamesClient.h"
#include "platform/WebViewManager.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

namespace {

// The characters that stay as they are in an escaped text. The ranges are plain ASCII, so the
// bytes of a non-ASCII UTF-8 letter fall outside them and are escaped one by one.
bool IsFormSafe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
}

// A missing switch reads as "Off".
void SetOnOff(engine::Label& label, const engine::Ref<engine::Toggle>& toggle) {
    label.text = toggle && toggle->IsOn() ? "On" : "Off";
}

// Sets the switch and the state its label writes beside it, so the row
// says "On" or "Off" before the player first taps it.
void SetToggle(const engine::Ref<engine::Toggle>& toggle, bool on) {
    auto* t = toggle.Get();
    if (t == nullptr)
        return;
    // Set without notifying, so that showing a stored value does not count as a change made by the
    // player.
    t->SetIsOnWithoutNotify(on);
    // The label is found by its object's name, "StateText"; a switch without such a child is still
    // set, only its text is left out.
    if (auto* state = t->Object().FindChild("StateText"))
        if (auto* label = state->GetComponent<engine::Label>())
            SetOnOff(*label, toggle);
}

}  // namespace

std::string SettingScreenScript::MyEscapeURL(std::string_view text) {
    // The form's "+" for a blank, written "%20" as a mail client reads it.
    return meta::PercentEncode(text, IsFormSafe);
}

void SettingScreenScript::OnStart() {
    meta::SetText(appVersion, "Version : " + DeviceHelper::GetApplicationVersion());
}

void SettingScreenScript::OnEnable() {
    // Cleared before adding, so that enabling twice in a row does not leave two handlers for one
    // login result.
    subscriptions_.Clear();
    if (auto* app = MainApp::m_mainApp)
        subscriptions_.Add(app->OnFbLoginResult, [this] { ResetFBBtn(); });
    SetLanguage("Hindi");
    updateButtons();
}

void SettingScreenScript::OnDisable() {
    // The handler captures this object, so it is dropped before closing and a login result that
    // comes later does not reach a closed popup.
    subscriptions_.Clear();
    OnCrossButtonClicked();
}

void SettingScreenScript::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

// Reads the store afresh and changes nothing in it, so it can be called whenever a setting or
// connection may have changed.
void SettingScreenScript::updateButtons() {
    const auto& settings = AppSettings::Instance();
    SetToggle(PushUpdateButton, settings.PushNotificationOn());
    SetToggle(MusicButton, settings.IsGameSoundEnabled());
    SetToggle(SfxButton, settings.IsGameEffectSoundsEnabled());
    setGoogleSignInButton();
    SetFacbookButton();
}

void SettingScreenScript::SetLanguage(const std::string& language) {
    auto* button = LanguageButton.Get();
    if (button == nullptr)
        return;
    // Every child tagged "TypeText" that carries a label gets the name; other children keep their
    // text.
    for (auto* child : button->Children()) {
        if (!child->CompareTag("TypeText"))
            continue;
        if (auto* label = child->GetComponent<engine::Label>())
            label->text = language;
    }
}

void SettingScreenScript::setGoogleSignInButton() {
    // A stored account id is what counts as connected. OnGoogleSignInButtonClicked makes the same
    // test, so the caption and the action of a tap agree; change both together.
    const bool connected = !AppSettings::Instance().GoogleAccountId().empty();
    meta::SetText(GoogleBtnText, connected ? "Connected" : "Disconnected");
    meta::SetText(GoogleActionText, connected ? "Sign out" : "Sign in");
}

void SettingScreenScript::SetFacbookButton() {
    auto* app = MainApp::m_mainApp;
    // Without an app the row reads "Disconnected".
    meta::SetText(FbBtnText, app != nullptr && app->isFbLoggedIn() ? "Connected" : "Disconnected");
}

void SettingScreenScript::OnMusicToggleChanged(bool value) {
    auto& settings = AppSettings::Instance();
    // Saved before the audio manager is looked up, so the choice is kept even when there is no
    // manager to act on it.
    settings.SetIsGameSoundEnabled(value);
    auto* audio = AudioManager::getInstance();
    if (audio == nullptr)
        return;
    // The stored value decides, not the argument, so the music follows what the settings now say.
    if (settings.IsGameSoundEnabled())
        audio->resumeMusic();
    else
        audio->stopAllMusic();
}

void SettingScreenScript::OnSfxToggleChanged(bool value) {
    // Only saved here; unlike the music switch, this one does not call the audio manager.
    AppSettings::Instance().SetIsGameEffectSoundsEnabled(value);
}

void SettingScreenScript::OnPushUpdateToggleChanged(bool value) {
    AppSettings::Instance().SetPushNotificationOn(value);
}

void SettingScreenScript::OnMusicButtonClicked(engine::Label& label) {
    // Reads the switch itself, so the label is right only if the switch has already flipped when
    // this runs.
    SetOnOff(label, MusicButton);
}

void SettingScreenScript::OnSfxButtonClicked(engine::Label& label) {
    SetOnOff(label, SfxButton);
}

void SettingScreenScript::OnPushUpdateButtonClicked(engine::Label& label) {
    SetOnOff(label, PushUpdateButton);
}

void SettingScreenScript::OnGoogleSignInButtonClicked() {
    auto& settings = AppSettings::Instance();
    // One button for both directions: with no stored account id a tap signs in, otherwise it signs
    // out.
    if (settings.GoogleAccountId().empty()) {
        // Asked before the login starts, so that a device without the service gets a notice
        // instead of a login attempt.
        if (!PlayGamesClient::getInstance().SignInAvailable()) {
            meta::Toast(meta::kGoogleUnavailable);
            return;
        }
        if (auto* login = Seam<LoginOrchestration>::Instance())
            login->loginWithPlatformSupport(true);
        return;
    }
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    // Signing out of Google also clears the stored Facebook credentials when a Facebook login is
    // active, before the logout itself begins.
    if (app->isFbLoggedIn())
        settings.clearFbLoginCredentials();
    app->handleGoogleLogout(true);
}

void SettingScreenScript::OnLanguageButtonClicked() {
    meta::Toast(meta::kLanguageUnavailable);
}

std::string SettingScreenScript::SupportMailAddress() const {
    auto* app = MainApp::m_mainApp;
    const auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
    // The user and his id can each be absent; either way the id in the mail stays blank and the
    // mail can still be written.
    const std::string node = user && user->FriendJid() ? user->FriendJid()->Node() : std::string();
    const std::string body = "********** DO NOT DELETE ************* \r\n User id : " + node +
                             "\r\n Version : " + DeviceHelper::GetApplicationVersion() +
                             "\r\n ******************************************** \r\n\r\n\r\n";
    // Subject and body are escaped because blanks and line breaks would not survive in an address:
    // the subject becomes "Mavrel%20Support". The recipient goes in unchanged.
    return "mailto:" + supportAddress + "?subject=" + MyEscapeURL("Mavrel Support") +
           "&body=" + MyEscapeURL(body);
}

void SettingScreenScript::SendEmail() {
    // Without this check the result would be a mail address with no recipient.
    if (supportAddress.empty()) {
        meta::Toast("Support mail is not available");
        return;
    }
    OutsideBrowser::getInstance().OpenURL(SupportMailAddress());
}

void SettingScreenScript::OpenPage(const std::string& url, const std::string& title,
                                   bool showLoading) {
    if (url.empty()) {
        // An address nobody configured, or the server's before its game
        // settings arrive: say so rather than open a made-up page.
        meta::Toast(title + " is not available");
        return;
    }
    // The view is looked up before the waiting message is shown, so a missing view leaves no
    // message standing.
    auto* shell = Seam<Shell>::Instance();
    auto* view = shell != nullptr ? shell->getWebView() : nullptr;
    if (view == nullptr)
        return;
    if (showLoading)
        shell->showWaitingForServerUI("Loading....");
    // The address must be set before the view opens, and the refusal can be asked only afterwards.
    // A refused page returns before the title is set and the view's object is activated.
    view->Url = url;
    view->openView();
    if (view->pageRefused())
        return;
    view->setTitle(title);
    view->Object().SetActive(true);
}

void SettingScreenScript::HowToPlay() {
    OpenPage(howToPlayUrl, "How To Play", false);
}

void SettingScreenScript::PrivacyPolicies() {
    auto* app = MainApp::m_mainApp;
    // Until the game settings have arrived the address is empty, and the tap ends in "Privacy
    // Policies is not available".
    OpenPage(app != nullptr && app->GameStuff() ? app->GameStuff()->privacyUrl : std::string(),
             "Privacy Policies", true);
}

void SettingScreenScript::TermAndCondition() {
    auto* app = MainApp::m_mainApp;
    OpenPage(app != nullptr && app->GameStuff() ? app->GameStuff()->tNcUrl : std::string(),
             "Term And Condition", true);
}

}  // namespace mavrel
