#pragma once

#include "device/Config.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "ui/meta/ControllerSubscriptions.h"

#include <string>
#include <string_view>

namespace mavrel {

// The settings popup of the main menu: the music, effect-sound and push
// switches kept in the settings store, the Google and Facebook connection
// rows, the support mail, the how-to-play, privacy and terms pages and the
// version line. It keeps no state: every opening reads the settings again.
class SettingScreenScript : public engine::Component {
public:
    engine::Ref<engine::Toggle> MusicButton;
    engine::Ref<engine::Toggle> SfxButton;
    engine::Ref<engine::Toggle> PushUpdateButton;
    engine::Ref<engine::Label> GoogleBtnText;
    engine::Ref<engine::Label> FbBtnText;
    // The Google button's caption: what a tap on it does.
    engine::Ref<engine::Label> GoogleActionText;
    engine::Ref<engine::GameObject> LanguageButton;
    engine::Ref<engine::Label> appVersion;
    // Deployment settings; empty: a tap says the page or mail is not
    // available instead of opening one nobody set.
    std::string supportAddress = Config::Current().supportMail;
    std::string howToPlayUrl = Config::Current().howToPlayUrl;

    void OnCrossButtonClicked();
    void updateButtons();
    void SetLanguage(const std::string& language);
    void setGoogleSignInButton();
    void SetFacbookButton();
    void ResetFBBtn() { SetFacbookButton(); }
    void OnMusicToggleChanged(bool value);
    void OnSfxToggleChanged(bool value);
    void OnPushUpdateToggleChanged(bool value);
    void OnMusicButtonClicked(engine::Label& label);
    void OnSfxButtonClicked(engine::Label& label);
    void OnPushUpdateButtonClicked(engine::Label& label);
    void OnGoogleSignInButtonClicked();
    // The language row: this client has one language, which it says.
    void OnLanguageButtonClicked();
    void OnHelpAndSupportClicked() { SendEmail(); }
    void HowToPlay();
    void PrivacyPolicies();
    void TermAndCondition();
    void OnLinkDeviceClicked() {}
    void OnLanguageClicked() {}
    void OnChangeNameClicked() {}
    void OnCreditsClicked() {}
    void OnFacebookClicked() {}
    void OnPrivacyClicked() {}

    void SendEmail();
    // The support mail's address, its subject and body escaped.
    std::string SupportMailAddress() const;
    // Form encoding over UTF-8 with every "+" then written "%20".
    static std::string MyEscapeURL(std::string_view text);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenPage(const std::string& url, const std::string& title, bool showLoading);

    ControllerSubscriptions subscriptions_;
};

}  // namespace mavrel
