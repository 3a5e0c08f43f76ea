/*
 * Exercises the settings screen inside its popup host: switches, account rows, support mail and
 * web pages. Fakes for the device, the outside browser, the login and the native web view record
 * what the screen asks for, and the harness shell logs toasts and waiting overlays in order. The
 * support and how-to-play addresses come from the configuration when the screen is built, whereas
 * the privacy and terms addresses arrive in a delivered game settings message. Tests open the
 * screen through the host, then tap rows or call handlers and compare the records.
 */
#include "app/PlatformServices.h"
#include "core/AppSettings.h"
#include "device/Config.h"
#include "device/FakeDeviceIdentity.h"
#include "device/FakeNativeWebView.h"
#include "device/FakeOutsideBrowser.h"
#include "device/FakePlayGamesClient.h"
#include "platform/WebViewManager.h"
#include "records/GameStuffData.h"
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/SettingScreenScript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavrel {
namespace {

// Keeps only the flag of a platform login, so a test can see both whether a sign-in started and
// with which value. The logout does nothing here.
class RecordingLogin : public LoginOrchestration {
public:
    std::string getUserName(const std::string& id) override { return id; }
    void LogoutFromGPGM() override {}
    void loginWithPlatformSupport(bool isSync) override { logins.push_back(isSync); }
    std::vector<bool> logins;
};

class SettingScreenTest : public ::testing::Test {
protected:
    SettingScreenTest() {
        Config config;
        config.supportMail = "help@mavrel.test";
        config.howToPlayUrl = "https://mavrel.test/play";
        config.deepLinkHost = "127.0.0.1";
        config.webViewHosts = {"mavrel.test"};
        // Must be in place before the screen is built below, because the screen takes its
        // addresses from it at that point.
        Config::SetCurrent(config);
        device.versionName = "1.2";
        host = &BuildSubScreenPopUps(h.Make("Menu"));
        screen = &BuildSettingScreen(*host->SettingScreen);
        h.kit.Step();
    }

    // Tapped through the engine's input, as the player's finger.
    void Tap(std::string_view row) {
        // A missing row ends only this helper, as a fatal assertion returns from the function it
        // stands in; the calling test goes on.
        auto* button = screen->Object().FindChild(row);
        ASSERT_NE(button, nullptr) << row;
        h.kit.GetInput().Click(*button);
        h.kit.Step();
    }

    // Declared first so that it is destroyed last: the default configuration returns only after
    // the harness and the fakes are gone.
    struct ConfigRestore {
        ~ConfigRestore() { Config::SetCurrent(Config()); }
    } configRestore;
    MetaHarness h;
    FakeDeviceIdentity device;
    FakeOutsideBrowser browser;
    RecordingLogin login;
    // Must follow the login it registers, so that the registration ends before the object does.
    ScopedSeam<LoginOrchestration> loginSeam{login};
    SubScreenPopUps* host = nullptr;
    SettingScreenScript* screen = nullptr;
};

TEST(SettingEscape, FormEncodingWithBlanksAsPercentTwenty) {
    // A blank becomes %20 rather than the plus sign of form encoding, and a real plus becomes %2B,
    // so the two stay distinct. Text beyond ASCII is escaped byte by byte: the two UTF-8 bytes C3
    // A9 give %C3%A9.
    EXPECT_EQ(SettingScreenScript::MyEscapeURL("Mavrel Support"), "Mavrel%20Support");
    EXPECT_EQ(SettingScreenScript::MyEscapeURL("a+b&c=d\r\n"), "a%2Bb%26c%3Dd%0D%0A");
    EXPECT_EQ(SettingScreenScript::MyEscapeURL("\xC3\xA9"), "%C3%A9");
}

TEST_F(SettingScreenTest, SupportMailCarriesTheUserIdAndVersionWithBlanksAsPercentTwenty) {
    h.SignIn("Me", "abc");
    host->OnSettingClicked();
    Tap("HelpAndSupport");
    ASSERT_EQ(browser.opened.size(), 1u);
    // The escaped form of a marker line, the user id, the version and a closing line, with %0D%0A
    // as the line break. Asterisks stay as they are, and the id is the second argument of the
    // sign-in.
    const std::string body =
        "**********%20DO%20NOT%20DELETE%20*************%20%0D%0A%20User%20id%20%3A%20abc%0D%0A"
        "%20Version%20%3A%201.2%0D%0A%20********************************************%20"
        "%0D%0A%0D%0A%0D%0A";
    EXPECT_EQ(browser.opened[0], "mailto:help@mavrel.test?subject=Mavrel%20Support&body=" + body);
}

TEST_F(SettingScreenTest, OpeningReadsTheSwitchesAndConnectionsAndSwitchesWriteTheSettings) {
    auto& settings = AppSettings::Instance();
    // Music is off while effects and notifications are on, so a music switch wired to either of
    // the other settings would be noticed.
    settings.SetIsGameSoundEnabled(false);
    settings.SetPushNotificationOn(true);
    settings.SetIsGameEffectSoundsEnabled(true);
    host->OnSettingClicked();
    h.kit.Step();
    EXPECT_FALSE(screen->MusicButton->IsOn());
    EXPECT_TRUE(screen->SfxButton->IsOn());
    EXPECT_TRUE(screen->PushUpdateButton->IsOn());
    EXPECT_EQ(screen->GoogleBtnText->text, "Disconnected");
    EXPECT_EQ(screen->FbBtnText->text, "Disconnected");
    EXPECT_EQ(screen->appVersion->text, "Version : 1.2");
    EXPECT_EQ(screen->LanguageButton->Child(0)->GetComponent<engine::Label>()->text, "Hindi");

    // A switch writes its setting at once, without waiting for the screen to close, and its own
    // caption follows.
    screen->SfxButton->SetIsOn(false);
    EXPECT_FALSE(settings.IsGameEffectSoundsEnabled());
    EXPECT_EQ(
        screen->SfxButton->Object().FindChild("StateText")->GetComponent<engine::Label>()->text,
        "Off");
    screen->MusicButton->SetIsOn(true);
    EXPECT_TRUE(settings.IsGameSoundEnabled());

    // The screen stays open here, so the caption has to change through the login event and not
    // through a new opening.
    h.LinkFacebook();
    EXPECT_EQ(screen->FbBtnText->text, "Connected") << "a Facebook result while shown";
}

TEST_F(SettingScreenTest, GoogleRowSaysSoWhereThereIsNoSignInAndLanguageRowSaysOneLanguage) {
    host->OnSettingClicked();
    // No Play Games client has been made in this test, and that alone turns the tap into a toast
    // instead of a login.
    screen->OnGoogleSignInButtonClicked();
    EXPECT_TRUE(login.logins.empty()) << "the desktop has no Google sign-in to start";
    EXPECT_EQ(h.shell.calls.back(), "toast:" + std::string(meta::kGoogleUnavailable));
    screen->OnLanguageButtonClicked();
    EXPECT_EQ(h.shell.calls.back(), "toast:" + std::string(meta::kLanguageUnavailable));
}

TEST_F(SettingScreenTest,
       GoogleRowSignsInWhenDisconnectedAndOtherwiseLogsOutClearingFacebookFirst) {
    // Its presence is what makes a sign-in possible; the tap on the same row now reaches the
    // login.
    FakePlayGamesClient google;
    host->OnSettingClicked();
    screen->OnGoogleSignInButtonClicked();
    EXPECT_EQ(login.logins, std::vector<bool>{true}) << "sign-in with the manual flag";

    auto& settings = AppSettings::Instance();
    settings.SetGoogleAccountId("g-1");
    h.LinkFacebook();
    settings.SetFacebookAccountId("fb-1");
    // Closed and opened again because the new account id was written straight to the settings, and
    // the Google caption is read at opening.
    host->OnCrossClicked();
    host->OnSettingClicked();
    EXPECT_EQ(screen->GoogleBtnText->text, "Connected");
    screen->OnGoogleSignInButtonClicked();
    // Still the one login from before: a connected row logs out instead, and both account ids are
    // emptied.
    EXPECT_EQ(login.logins.size(), 1u);
    EXPECT_TRUE(settings.FacebookAccountId().empty());
    EXPECT_TRUE(settings.GoogleAccountId().empty()) << "the Google logout forgets the account";
}

TEST_F(SettingScreenTest, ClosingByAnyPathClosesTheHostAndStopsListening) {
    host->OnSettingClicked();
    EXPECT_EQ(h.app->OnFbLoginResult.HandlerCount(), 1u);
    // Switched off directly, without a close button, to show that hiding the screen is enough to
    // close the host and drop the Facebook handler.
    screen->Object().SetActive(false);
    EXPECT_FALSE(host->Object().ActiveSelf());
    EXPECT_EQ(h.app->OnFbLoginResult.HandlerCount(), 0u);
}

TEST_F(SettingScreenTest, PagesAndMailWithoutAnAddressSaySoAndOpenNothing) {
    FakeNativeWebView native;
    auto& view = h.Make("WebView", false).AddComponent<WebViewManager>();
    h.shell.webView = &view;
    // Nothing configured, and the server's game settings not yet come.
    Config::SetCurrent(Config());
    auto& bare = BuildSettingScreen(h.Make("Bare"));
    EXPECT_TRUE(bare.supportAddress.empty());
    EXPECT_TRUE(bare.howToPlayUrl.empty());
    // This screen already took its addresses from the fixture's configuration, so resetting the
    // configuration does not empty them; they are cleared by hand.
    screen->supportAddress.clear();
    screen->howToPlayUrl.clear();
    host->OnSettingClicked();
    h.kit.Step();
    for (const char* row : {"HowToPlay", "HelpAndSupport", "PrivacyPolicies", "TermAndCondition"})
        Tap(row);
    // The whole log is compared, so a waiting overlay shown before one of the toasts would fail
    // the test.
    EXPECT_EQ(h.shell.calls,
              (std::vector<std::string>{"toast:How To Play is not available",
                                        "toast:Support mail is not available",
                                        "toast:Privacy Policies is not available",
                                        "toast:Term And Condition is not available"}))
        << "no overlay left waiting for a page that never comes";
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_FALSE(view.Object().ActiveSelf());
    EXPECT_TRUE(native.calls.empty());
}

TEST_F(SettingScreenTest, PagesOpenInTheWebViewThePrivacyAndTermsOnesBehindTheLoadingOverlay) {
    FakeNativeWebView native;
    auto& view = h.Make("WebView", false).AddComponent<WebViewManager>();
    h.shell.webView = &view;
    GameStuffData stuff;
    stuff.privacyUrl = "http://127.0.0.1/privacy";
    stuff.tNcUrl = "http://127.0.0.1/terms";
    // Delivered before the screen opens; the two addresses must be remembered until their rows are
    // tapped.
    h.Deliver(CallbackMessages::MSG_GET_GAME_STUFF_SUCCESS, stuff);
    host->OnSettingClicked();

    Tap("HowToPlay");
    EXPECT_EQ(std::count(h.shell.calls.begin(), h.shell.calls.end(), "wait:Loading...."), 0)
        << "the how-to-play page has no overlay";
    EXPECT_EQ(view.Url, "https://mavrel.test/play");
    EXPECT_TRUE(view.Object().ActiveSelf());
    Tap("PrivacyPolicies");
    EXPECT_EQ(view.Url, "http://127.0.0.1/privacy");
    Tap("TermAndCondition");
    EXPECT_EQ(view.Url, "http://127.0.0.1/terms");
    // One overlay for the privacy page and one for the terms page; the how-to-play page added
    // none.
    EXPECT_EQ(std::count(h.shell.calls.begin(), h.shell.calls.end(), "wait:Loading...."), 2);
    EXPECT_EQ(std::count(native.calls.begin(), native.calls.end(), "load:http://127.0.0.1/terms"),
              1);
}

TEST_F(SettingScreenTest, APageOfAHostNotAllowedSaysSoAndLeavesNoViewOpen) {
    FakeNativeWebView native;
    auto& view = h.Make("WebView", false).AddComponent<WebViewManager>();
    h.shell.webView = &view;
    // Set on the screen itself, since it no longer reads the configuration for this. The host
    // differs from those configured, while the terms page below stays on 127.0.0.1.
    screen->howToPlayUrl = "https://elsewhere.example/play";
    GameStuffData stuff;
    stuff.privacyUrl = "http://elsewhere.example/privacy";
    stuff.tNcUrl = "http://127.0.0.1/terms";
    h.Deliver(CallbackMessages::MSG_GET_GAME_STUFF_SUCCESS, stuff);
    host->OnSettingClicked();
    for (const char* row : {"HowToPlay", "PrivacyPolicies"}) {
        Tap(row);
        EXPECT_FALSE(view.Object().ActiveSelf()) << row;
    }
    // The first two entries belong to the how-to-play page, which hides the overlay though it
    // showed none. The other three belong to the privacy page: overlay shown, hidden on refusal,
    // then the toast.
    EXPECT_EQ(h.shell.calls, (std::vector<std::string>{
                                 "hideWait", "toast:This page cannot be shown", "wait:Loading....",
                                 "hideWait", "toast:This page cannot be shown"}))
        << "the privacy page's overlay goes with the refusal";
    // The refusal comes before the native view is asked to load, so neither address reaches it.
    EXPECT_TRUE(std::none_of(native.calls.begin(), native.calls.end(),
                             [](const std::string& c) { return c.starts_with("load:"); }));
    // An allowed page still opens after a refused one.
    Tap("TermAndCondition");
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(native.calls.back(), "script");
}

}  // namespace
}  // namespace mavrel
