/*
 * Drives the settings screen on the engine test kit: its three switches, its opening slide, the
 * rows that open web pages and the ways it closes. The fixture builds the screen under parentPanel
 * and steps the engine once, so first-frame work is done before a test looks. What leaves the
 * screen is read back from two recorders, the shell's call list for messages and the fake native
 * web view's for page loads. AppSettings and the current Config are shared by the whole process,
 * so a test that depends on certain values sets them before it builds the screen.
 */
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/widgets/ColorData.h"
#include "device/Config.h"
#include "device/FakeNativeWebView.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/WebViewManager.h"
#include "ui/LegacyPanelFixture.h"
#include "ui/lobby/InertSubPanels.h"
#include "ui/lobby/MainMenuPanel.h"
#include "ui/lobby/SettingsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace mavrel {
namespace {

// Keeps waits and toasts, in order, as prefixed strings, so a test can compare the entire list at
// once. Hiding the wait overlay leaves no entry: a "wait:" entry stays in the list even if the
// overlay was taken down again.
class QuietShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override {
        calls.push_back("wait:" + text);
    }
    void hideWaitingForServerUI() override {}
    using Shell::showDialog;
    // Overriding one showDialog hides the base's other overloads of that name; the using
    // declaration above brings them back.
    void showDialog(const std::string&, const std::string&, DialogType) override {}
    void showNotification(const std::string&, bool, NotificationType) override {}
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    void checkIfSwitchToMainScene(bool, bool) override {}
    int ActiveSceneIndex() override { return 0; }
    float DataLoadingFill() override { return 0; }
    WebViewManager* getWebView() override { return view; }
    void showToast(const std::string& text) override { calls.push_back("toast:" + text); }

    // Not owned: the component belongs to a game object the test makes. While it is null,
    // getWebView reports that there is no shared web view.
    WebViewManager* view = nullptr;
    std::vector<std::string> calls;
};

// The base fixture supplies kit, parentPanel and device; this one adds the building of the screen
// and the reading of its rows.
class SettingsScreenTest : public LegacyPanelTest {
protected:
    // The returned reference is good only while the screen's object lives. Tests that close the
    // screen keep an engine::Ref to the object instead and check that it has gone empty.
    SettingsScreen& Open() {
        auto& screen = BuildSettingsScreen(parentPanel);
        kit.Step();
        return screen;
    }
    // The name must be that of an existing row, because the result is dereferenced without a
    // check.
    engine::GameObject& Row(SettingsScreen& screen, std::string_view name) {
        return *screen.Object().FindChild(name);
    }
    // The row's state as the player sees it: its "off" marker and colour.
    bool ShowsOn(SettingsScreen& screen, std::string_view name) {
        auto& row = Row(screen, name);
        // The off marker has to stay the row's first child; the row is on when that marker is
        // inactive.
        const bool on = !row.Child(0)->ActiveSelf();
        // Checked on each reading, so a row whose colour and marker disagree fails here whichever
        // state the caller expected.
        EXPECT_EQ(row.GetComponent<engine::Image>()->color,
                  on ? ColorData::SETTINGS_ON_BG_COLOR : ColorData::SETTINGS_OFF_BG_COLOR);
        return on;
    }

    FakeNativeWebView web;
};

// The starting values are mixed (on, off, on), so both directions are tried and a screen that
// ignored the stored settings would show at least one row wrongly.
TEST_F(SettingsScreenTest, EachSwitchFlipsItsSettingAndRowAndTwiceReturns) {
    auto& settings = AppSettings::Instance();
    settings.SetIsChatON(true);
    settings.SetPushNotificationOn(false);
    settings.SetIsPlayerNotificationActivityEnabled(true);
    // Ties a switch's handler to its row and to the getter of its setting, so that one loop can
    // put the three switches through the same steps.
    struct Case {
        void (SettingsScreen::*flip)();
        std::string_view row;
        bool (AppSettings::*read)() const;
    };
    const Case cases[] = {
        {&SettingsScreen::TableChatActive, SettingsScreen::kChatRow, &AppSettings::isChatON},
        {&SettingsScreen::PushNotification, SettingsScreen::kNotificationRow,
         &AppSettings::PushNotificationOn},
        {&SettingsScreen::ActivityNotificationMessage, SettingsScreen::kActivityRow,
         &AppSettings::IsPlayerNotificationActivityEnabled},
    };
    auto& screen = Open();
    // One screen serves the three cases, so a flip that wrongly repainted a later row is caught
    // when that row's opening state is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row));
        const bool start = (settings.*c.read)();
        EXPECT_EQ(ShowsOn(screen, c.row), start) << "shown as stored when it opens";
        (screen.*c.flip)();
        EXPECT_EQ((settings.*c.read)(), !start);
        EXPECT_EQ(ShowsOn(screen, c.row), !start);
        (screen.*c.flip)();
        // The second flip also leaves the shared setting as this test had set it.
        EXPECT_EQ((settings.*c.read)(), start);
        EXPECT_EQ(ShowsOn(screen, c.row), start);
    }
}

TEST_F(SettingsScreenTest, ItOpensColouredWithTheVersionAndSlidesInFromTheRight) {
    device.versionName = "4.5.6";
    parentPanel.GetTransform().localPosition = {};
    // Open() is not used because it would step the engine at once. The position 10 has to be in
    // place before the first step, as both origPos and the end of the slide are checked against
    // it.
    auto& screen = BuildSettingsScreen(parentPanel);
    screen.GetTransform().localPosition = {10, 20, 0};
    kit.Step();
    EXPECT_EQ(screen.goVersionLabel->text, "Version: 4.5.6");
    EXPECT_EQ(screen.BG->color, ColorData::SETTINGS_BG_COLOR);
    for (auto* button : screen.buttonHolder->Children())
        EXPECT_EQ(button->GetComponent<engine::Button>()->colors.normal,
                  ColorData::SETTINGS_ITEMBG_COLOR);
    // The slide and the account text are looked at one step later than the version and the
    // colours.
    kit.Step();
    EXPECT_EQ(screen.accountID->text, "ACCOUNT ID");
    EXPECT_GT(screen.GetTransform().localPosition.x, 10.0f) << "moved right, sliding back";
    kit.StepFor(300);
    EXPECT_FLOAT_EQ(screen.GetTransform().localPosition.x, 10.0f);
    EXPECT_EQ(screen.origPos.x, 10.0f);
    EXPECT_EQ(screen.Object().GetComponent<engine::TweenPosition>(), nullptr)
        << "the slide's tween is removed";
}

// Puts a default Config back on leaving the test, also when a failed ASSERT returns early. Tests
// that expect no addresses rely on this, since the current Config outlives a test.
struct ConfigRestore {
    ~ConfigRestore() { Config::SetCurrent(Config()); }
};

// A failed ASSERT here returns from this helper alone, and the calling test goes on. The step
// after the click lets its effects happen before the caller looks.
void TapRow(engine::EngineTestKit& kit, SettingsScreen& screen, std::string_view row) {
    auto* button = screen.buttonHolder->FindChild(row);
    ASSERT_NE(button, nullptr) << row;
    kit.GetInput().Click(*button);
    kit.Step();
}

TEST_F(SettingsScreenTest, OwnPagesOpenTheConfiguredAddressesInItsEmbeddedWebView) {
    ConfigRestore restore;
    Config config;
    config.howToPlayUrl = "https://mavrel.test/play";
    config.helpAndSupportUrl = "https://mavrel.test/help";
    // Both addresses above lie on this one host.
    config.webViewHosts = {"mavrel.test"};
    Config::SetCurrent(config);
    auto& screen = Open();
    ASSERT_TRUE(screen.goWebview);
    EXPECT_FALSE(screen.goWebview->ActiveSelf());
    TapRow(kit, screen, "HowToPlay");
    EXPECT_TRUE(screen.goWebview->ActiveSelf());
    EXPECT_EQ(screen.goWebview->GetComponent<WebViewManager>()->Url, "https://mavrel.test/play");
    // The Url property shows what the component holds; this entry shows that the native view was
    // really asked to load it.
    EXPECT_NE(std::find(web.calls.begin(), web.calls.end(), "load:https://mavrel.test/play"),
              web.calls.end());
    // Tapped while the first page is still open: the same web view must change to the new address.
    TapRow(kit, screen, "HelpAndSupport");
    EXPECT_EQ(screen.goWebview->GetComponent<WebViewManager>()->Url, "https://mavrel.test/help");
}

TEST_F(SettingsScreenTest, APageWithNoAddressSaysSoAndOpensNothing) {
    QuietShell shell;
    // Declared after the shell, so it is destroyed first and the seam does not outlast the object
    // it refers to.
    ScopedSeam<Shell> seam{shell};
    auto& screen = Open();
    for (const char* row : {"HowToPlay", "AboutGame", "HelpAndSupport"})
        TapRow(kit, screen, row);
    // Comparing the whole list also proves that there was one toast per tap and no wait overlay.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"toast:How To Play is not available",
                                                     "toast:About Game is not available",
                                                     "toast:Help And Support is not available"}));
    EXPECT_FALSE(screen.goWebview->ActiveSelf());
    EXPECT_TRUE(std::none_of(web.calls.begin(), web.calls.end(),
                             [](const std::string& c) { return c.starts_with("load:"); }));
}

TEST_F(SettingsScreenTest, ServerPagesWaitForTheGameSettings) {
    QuietShell shell;
    ScopedSeam<Shell> seam{shell};
    auto& viewObject = kit.Make("WebView");
    // A web view is on offer here, so having no address is what keeps the pages shut, not the lack
    // of a view.
    shell.view = &viewObject.AddComponent<WebViewManager>();
    viewObject.SetActive(false);
    auto& screen = Open();
    screen.PrivacyPolicies();
    screen.TermAndCondition();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"toast:Privacy Policies is not available",
                                                     "toast:Term And Condition is not available"}))
        << "no address yet: no overlay left waiting";
    EXPECT_FALSE(viewObject.ActiveSelf());
}

TEST_F(SettingsScreenTest, TheSoundButtonOpensTheSoundPanelAndCloses) {
    // An empty template is enough, as the test looks only at the name of the panel that opens.
    kit.engine.RegisterTemplate("SoundSettingPanel", [](engine::GameObject&) {});
    auto& menu = BuildMainMenuPanel(parentPanel);
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    engine::Ref<engine::GameObject> screen = &Open().Object();
    screen->GetComponent<SettingsScreen>()->OnSoundSettingClicked();
    ASSERT_TRUE(menu.settingPanelObj);
    EXPECT_EQ(menu.settingPanelObj->Name(), "SoundSettingPanel");
    kit.Step();
    EXPECT_FALSE(screen) << "closed, and gone with its web view";
}

TEST_F(SettingsScreenTest, TheBackKeyClosesTheSettingsScreenButNotTheEmptySettingPanel) {
    engine::Ref<engine::GameObject> screen = &Open().Object();
    auto* empty = kit.engine.Instantiate("SettingPanel", &parentPanel);
    kit.Step();
    kit.GetInput().PressBackKey();
    kit.Frames(2);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(empty->ActiveSelf());
    empty->FindChild("CloseButton")->GetComponent<engine::Button>()->onClick.Raise();
    kit.Step();
    // This panel is merely switched off, so the pointer may still be used; the settings screen
    // above was destroyed.
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_EQ(empty->GetComponent<SettingPanel>(), nullptr);
}

}  // namespace
}  // namespace mavrel
